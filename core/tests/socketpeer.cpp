// Stands in for a companion program in the socket tests: connects to the local socket at the
// path given, writes the text given, and holds the connection until its input is closed.
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    if (descriptor < 0 || connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return 1;
    const char *text = argv[2];
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t written = write(descriptor, text, left);
        if (written <= 0)
            return 1;
        text += written;
        left -= size_t(written);
    }
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    close(descriptor);
    return 0;
}
