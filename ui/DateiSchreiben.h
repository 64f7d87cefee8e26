#pragma once

class QByteArray;
class QString;

// Writes a file through a temporary file in the same folder, renamed over
// the old one once it is complete: a failed or cut-off write leaves the old
// file byte for byte as it was and no new or empty file. Returns the cause
// of a failure in German, empty where there was none.
QString DateiSchreiben(const QString& name, const QByteArray& inhalt);
