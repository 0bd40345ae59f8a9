#include "window/bitmap.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QString Asset(const char *name)
{
    return QStringLiteral(PICKWELL_SOURCE_DIR "/assets/") + QLatin1String(name);
}

QByteArray AssetBytes(const char *name)
{
    QFile file(Asset(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> void Put(QByteArray &bytes, qsizetype offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

} // namespace

class TstBitmap : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPicture_data();
    void readsEveryPicture();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void TstBitmap::readsEveryPicture_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name :
         {"pyramid.bmp", "cylinder.bmp", "cone.bmp", "cuboid.bmp", "cube.bmp", "sphere.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Qt's own reader is the reference.
void TstBitmap::readsEveryPicture()
{
    QFETCH(QString, file);
    const QString path = Asset(qPrintable(file));
    const QImage ours = ReadBitmap(path);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours, QImage(path).convertToFormat(QImage::Format_RGB32));
}

void TstBitmap::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = AssetBytes("cube.bmp");
    QVERIFY(good.size() == 7698);

    QByteArray notBm = good;
    notBm[0] = 'X';
    QByteArray bits32 = good;
    Put<quint16>(bits32, 28, 32);
    QByteArray compressed = good;
    Put<quint32>(compressed, 30, 1);
    QByteArray noWidth = good;
    Put<qint32>(noWidth, 18, 0);
    QByteArray topDown = good;
    Put<qint32>(topDown, 22, -49);
    QByteArray huge = good;
    Put<qint32>(huge, 18, 1 << 30);
    QByteArray pastTheEnd = good;
    Put<quint32>(pastTheEnd, 10, 7000);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(54);
    QTest::newRow("cut short") << good.left(good.size() - 1);
    QTest::newRow("not a bitmap") << notBm;
    QTest::newRow("32 bits per pixel") << bits32;
    QTest::newRow("compressed") << compressed;
    QTest::newRow("no width") << noWidth;
    QTest::newRow("stored top down") << topDown;
    QTest::newRow("enormous") << huge;
    QTest::newRow("pixels past the end") << pastTheEnd;
}

void TstBitmap::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(ReadBitmap(path).isNull());
}

QTEST_APPLESS_MAIN(TstBitmap)
#include "tst_bitmap.moc"
