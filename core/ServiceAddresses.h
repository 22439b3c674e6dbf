#pragma once

#include <QString>

// Addresses of the news service's servers. The compiled-in defaults point at the local stand-in
// service; an INI file named by the environment variable ULQ_SERVICES (group [services])
// overrides any of them at run time. Companion programs inherit the variable.
namespace ServiceAddresses {

QString newsWebHost();          // host[:port] of the news web server ("http://" is prepended)
QString accountServer();        // base URL of the account server
QString updateServer();         // base URL of the update server
QString pushServerHost();       // host of the news push server (port from the update description)
QString assistantServer(int languageRow); // base URL of the order-assistant event server
QString contributionServer();   // base URL of the contribution server
QString productSite();          // base URL of the maker's product site
QString statisticsSite(int row);  // statistics site number of a language row
QString statisticsFixedSite();    // the language-independent statistics site number

} // namespace ServiceAddresses
