#pragma once

#include "window/elements.h"
#include "window/printJob.h"
#include "window/randomSource.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The program's one window. Its elements and the sheet's state are public so that the sheet's
// operations (sheet.h, choosePicture.h, checkWord.h) read as plain steps on them; the window
// owns every element through Qt's parent ownership.
class FormMain : public QMainWindow
{
    Q_OBJECT

public:
    // The random source and the print job are the program's own unless a test gives its own.
    explicit FormMain(std::unique_ptr<RandomSource> random = nullptr,
                      std::unique_ptr<PrintJob> printJob = nullptr, QWidget *parent = nullptr);
    ~FormMain() override;

    RandomSource &Random() { return *m_random; }
    PrintJob &Printing() { return *m_printJob; }

    // The most characters the name box keeps: far more than a printed line holds, few enough
    // that typing and pasting stay instant.
    static constexpr int NameLimit = 2000;

    // The groups, in the window's inner area.
    QGroupBox *frmShapes = nullptr;
    QGroupBox *frmColours = nullptr;
    QGroupBox *frmSizes = nullptr;
    QGroupBox *frmPics = nullptr;
    QGroupBox *frmSentences = nullptr;

    // The words to pick from.
    std::array<WordLabel *, 6> lblShape{};
    std::array<WordLabel *, 4> lblColour{};
    std::array<WordLabel *, 2> lblSize{};

    // The grey source pictures.
    std::array<PictureBox *, 6> picImage{};

    // The sheet: headings, and per row a picture slot, three word slots and four markers.
    std::array<QLabel *, 3> lblMisc{};
    std::array<PictureBox *, 6> picRandom{};
    std::array<WordLabel *, 6> lblRandomShape{};
    std::array<WordLabel *, 6> lblRandomColour{};
    std::array<WordLabel *, 6> lblRandomSize{};
    std::array<QWidget *, 6> lineRandomPic{};
    std::array<QWidget *, 6> lineRandomShape{};
    std::array<QWidget *, 6> lineRandomColour{};
    std::array<QWidget *, 6> lineRandomSize{};

    QLabel *Label1 = nullptr;
    QLineEdit *txtName = nullptr;

    QAction *menuNew = nullptr;
    QAction *menuPrint = nullptr;
    QAction *menuEnd = nullptr;

    // The sheet's state: the focus row and the right words of every row.
    std::int16_t CurrentRow = 0;
    std::array<QString, 6> ShapeAnswer;
    std::array<QString, 6> ColourAnswer;
    std::array<QString, 6> SizeAnswer;

    // How a failure to print is told (a message box). Tests put their own in.
    std::function<void(const QString &message)> showMessage;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildLayout();
    void WireEvents();
    void KeepSize();

    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<PrintJob> m_printJob;
    QTimer m_keepSize;
    int m_sizeCorrections = 0;
};
