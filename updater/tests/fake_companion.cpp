// Stands in for ULQ, ulq_listen and ulq_popup in the update tests: notes each start (its pid
// and arguments) and then runs until it is ended, as the real programs do.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

int main(int argc, char *argv[])
{
    const char *folder = std::getenv("ULQ_FAKE_RECORD_DIR");
    if (folder) {
        std::string name = argv[0];
        name = name.substr(name.rfind('/') + 1);
        const std::string path = std::string(folder) + "/" + name + ".starts";
        if (FILE *record = std::fopen(path.c_str(), "a")) {
            std::fprintf(record, "%ld", long(getpid()));
            for (int i = 1; i < argc; ++i)
                std::fprintf(record, "\t%s", argv[i]);
            std::fprintf(record, "\n");
            std::fclose(record);
        }
    }
    for (;;)
        pause();
}
