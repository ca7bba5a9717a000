#pragma once
// @brief The hostile list files as rows of a test's table: one row of the file's bytes
// for each, named by the file. A test that includes this defines MORVELIN_HOSTILE_FILES,
// their folder.

#include <QtTest>

#include <QDir>
#include <QFile>

namespace morvelin::test {

// Adds the rows to the current _data function, whose column holds a QByteArray.
inline void AddHostileFileRows()
{
    const QDir hostile(QStringLiteral(MORVELIN_HOSTILE_FILES));
    const QStringList files = hostile.entryList({QStringLiteral("*.txt")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        QFile crafted(hostile.filePath(file));
        QVERIFY(crafted.open(QIODevice::ReadOnly));
        QTest::addRow("%s", qPrintable(file)) << crafted.readAll();
    }
}

} // namespace morvelin::test
