#pragma once

class QNetworkReply;

// A limit on the whole time of a network reply. Qt's transfer time-out counts only silence, so a
// server that sends a byte now and then holds a request, and everything queued behind it, for as
// long as it likes. A reply still running at its limit is aborted: it finishes with
// OperationCanceledError as its owner expects, and passed() tells that abort from the others.
namespace ReplyTimeLimit {

// Starts the limit of a reply that has just been sent.
void start(QNetworkReply *reply, int ms);
// Whether the reply was aborted for running past its limit.
bool passed(const QNetworkReply *reply);

} // namespace ReplyTimeLimit
