#include "EngineWarmUp.h"

#include <QMimeDatabase>
#include <QSslSocket>

#include <gst/gst.h>

EngineWarmUp::EngineWarmUp()
    : thread([] {
          QMimeDatabase().mimeTypeForName(QStringLiteral("text/html"));
          QSslSocket::supportsSsl();
          // The engine's own call finds the framework set up and returns at once.
          gst_init_check(nullptr, nullptr, nullptr);
      })
{
}

EngineWarmUp::~EngineWarmUp()
{
    thread.join();
}
