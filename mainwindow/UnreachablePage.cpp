/*
 * Wraps one translated line in a self-contained HTML page; the text is looked up on each call, so
 * it follows the translators installed then.
 */
#include "UnreachablePage.h"

#include <QCoreApplication>

namespace UnreachablePage {

QString text()
{
    return QCoreApplication::translate("UnreachablePage", "无法连接新闻服务器，正在重试……");
}

QString html()
{
    // Escaped, so a `<` or `&` in a translation stays text.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"margin:0;background:#fafafa;\">"
                          "<p id=\"unreachable\" style=\"margin:40px 16px;text-align:center;color:#777;"
                          "font:14px sans-serif;\">")
        + text().toHtmlEscaped() + QStringLiteral("</p></body></html>");
}

} // namespace UnreachablePage
