#pragma once

#include <QString>

// What a view of the news web server shows while its page cannot be loaded and the next try is
// pending: one short line in the current language, instead of the engine's error page.
namespace UnreachablePage {

QString text();
QString html();

} // namespace UnreachablePage
