#pragma once

// Qt's network bearer layer asks the system for its network interfaces every 10 s in every
// program that has a network access manager; none of ours uses what it finds, and the polling
// was most of an idle program's processor time. Call before the application object exists.
void stopNetworkPolling();
