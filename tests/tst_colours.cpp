// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Kalvori developers
//
// The colour rules of the forms layer: fixed colours stay as given, the desktop's colours
// are used wherever they read on the fixed ones, a light scheme stands in where they would
// not, and open windows follow a change of the desktop's scheme.

#include "harness.h"
#include "platform/checkbox.h"
#include "platform/colours.h"
#include "platform/commandbutton.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/placement.h"

#include <QStyleFactory>
#include <QtTest>

namespace {

// Used both as the fixed window background and as the check box's own, so the expected colours in
// pairs_data() refer to this same constant.
const QColor Grey(0xE0, 0xE0, 0xE0);

// A window with one pair of colours of each kind the windows use, on a background that is
// fixed (#E0E0E0) or the desktop's.
class Swatch : public Form
{
public:
    // The names given to place() are what pairs() looks up with findChild(), so they must match
    // the control column of the table. The flag is read once, here, and a later change of it does
    // not reach a window already built.
    explicit Swatch(Runtime &runtime) : Form(runtime, QStringLiteral("Swatch"), 4500, 2400, Border::FixedSingle)
    {
        if (fixedWindow)
            setBackColor(this, Grey);
        place(new Label(QStringLiteral("desktop text"), this), "desktopText", 120, 120, 2000, 255);
        setForeColor(place(new Label(QStringLiteral("fixed text"), this), "fixedText", 120, 480, 2000, 255),
            QColor(0x40, 0x40, 0x40));
        // No colour is fixed for this label: it fills its own background, but with the desktop's
        // colour, and so stands out on a grey window.
        setOpaque(place(new Label(QStringLiteral("opaque"), this), "opaque", 120, 840, 2000, 255));
        auto *pair = place(new Label(QStringLiteral("fixed pair"), this), "fixedPair", 120, 1200, 2000, 255);
        setBackColor(pair, QColor(0xC0, 0xC0, 0xC0));
        setForeColor(pair, QColor(0xFF, 0x00, 0x00));
        // Half a pair: the background is fixed, while the text is left to the desktop.
        setBackColor(place(new CheckBox(QStringLiteral("check"), this), "check", 120, 1560, 2000, 255), Grey);
        place(new CommandButton(QStringLiteral("button"), this), "button", 2400, 120, 1575, 375);
    }

    // A static, because show<Swatch>() is called without arguments. It must be set before the
    // window is shown.
    static inline bool fixedWindow = false;
};

enum class Scheme { Light, Dark };

// The palettes Qt's GTK theme gives for Adwaita and for its dark variant.
QPalette schemePalette(Scheme s)
{
    const bool dark = s == Scheme::Dark;
    const QColor window = dark ? QColor(0x32, 0x32, 0x32) : QColor(0xEF, 0xEF, 0xEF);
    const QColor text = dark ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::black);
    const QColor base = dark ? QColor(0x24, 0x24, 0x24) : QColor(Qt::white);
    // The window colour is also passed as the button colour, second in this constructor, which is
    // why the button rows expect the same colour behind the text as the desktop window has.
    return QPalette(
        text, window, window.lighter(150), window.darker(200), window.darker(150), text, Qt::white, base, window);
}

// The events are processed before returning, so that open windows have dealt with the new palette
// by the time a caller reads their colours.
void applyScheme(Scheme s)
{
    QApplication::setPalette(schemePalette(s));
    QCoreApplication::processEvents();
}

// The colour of a control's text, and of what lies behind it.
QColor textColour(QWidget *w)
{
    return w->palette().color(qobject_cast<QPushButton *>(w) ? QPalette::ButtonText : QPalette::WindowText);
}

// Three cases, in this order: a button has a face of its own, a widget that fills its background
// shows that, and through anything else the window is seen. The button has to come first, as its
// face does not depend on the fill flag.
QColor behindColour(QWidget *w)
{
    if (qobject_cast<QPushButton *>(w))
        return w->palette().color(QPalette::Button);
    if (w->autoFillBackground())
        return w->palette().color(w->backgroundRole());
    return w->window()->palette().color(QPalette::Window);
}

} // namespace

// Needed for Scheme to be a column type and to be fetched. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Scheme)

class TestColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void contrastRatios_data();
    void contrastRatios();
    void pairs_data();
    void pairs();
};

void TestColours::initTestCase()
{
    // Fusion comes with Qt and draws from the palette, so the colours do not hang on the style of
    // the desktop the tests run under.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Runs after each row, also after one that failed and returned early, so a dark scheme or a grey
// window left behind cannot reach the next.
void TestColours::cleanup()
{
    applyScheme(Scheme::Light);
    Swatch::fixedWindow = false;
}

void TestColours::contrastRatios_data()
{
    // Figures as WCAG's own examples and common checkers give them.
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The highest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The next row swaps the two, which
    // must change nothing.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same grey") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
    QTest::newRow("#777777 on white, just under 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white, just over") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    // This is the fixed pair of the Swatch. At 2.2 it is hard to read, and pairs_data() still
    // expects it unchanged, since both of its colours are fixed.
    QTest::newRow("red on #C0C0C0") << QColor(Qt::red) << QColor(0xC0, 0xC0, 0xC0) << 2.2;
    QTest::newRow("navy on #E0E0E0") << QColor(0x00, 0x00, 0x80) << Grey << 12.13;
}

void TestColours::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The figures are rounded to two places, hence the tolerance. The message carries the ratio
    // found, which QVERIFY2 would not print by itself.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void TestColours::pairs_data()
{
    QTest::addColumn<bool>("fixedWindow");
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("behind");
    QTest::addColumn<bool>("filled");

    const QColor black(Qt::black), light(0xEF, 0xEF, 0xEF), darkText(0xF0, 0xF0, 0xF0), dark(0x32, 0x32, 0x32),
        fixedGrey(0x40, 0x40, 0x40), red(0xFF, 0, 0), silver(0xC0, 0xC0, 0xC0);
    struct Case
    {
        bool fixedWindow;
        Scheme scheme;
        const char *control;
        QColor text, behind;
        bool filled;
        const char *why;
    };
    // What decides is contrast. The dark scheme's #F0F0F0 on the grey #E0E0E0 comes to about 1.2,
    // so black takes its place. #404040 on the dark window #323232 also comes to about 1.2; as
    // that text is fixed, the label gets the light #EFEFEF behind it instead, where the ratio is
    // about 9.
    const Case cases[] = {
        { true, Scheme::Light, "desktopText", black, Grey, false, "the desktop's text reads on the fixed grey" },
        { true, Scheme::Dark, "desktopText", black, Grey, false, "its light text would not: black instead" },
        { false, Scheme::Light, "desktopText", black, light, false, "all the desktop's" },
        { false, Scheme::Dark, "desktopText", darkText, dark, false, "all the desktop's, dark" },
        { true, Scheme::Light, "fixedText", fixedGrey, Grey, false, "on the fixed grey" },
        { true, Scheme::Dark, "fixedText", fixedGrey, Grey, false, "on the fixed grey still" },
        { false, Scheme::Light, "fixedText", fixedGrey, light, false, "reads on the desktop's light window" },
        { false, Scheme::Dark, "fixedText", fixedGrey, light, true, "a light background of its own" },
        { true, Scheme::Light, "opaque", black, light, true, "the desktop's background, not the window's grey" },
        { true, Scheme::Dark, "opaque", darkText, dark, true, "the desktop's pair, dark" },
        { false, Scheme::Dark, "opaque", darkText, dark, true, "the desktop's pair, dark" },
        { true, Scheme::Light, "fixedPair", red, silver, true, "as fixed" },
        { true, Scheme::Dark, "fixedPair", red, silver, true, "as fixed" },
        { false, Scheme::Dark, "fixedPair", red, silver, true, "as fixed" },
        { true, Scheme::Light, "check", black, Grey, true, "the desktop's text on its fixed grey" },
        { true, Scheme::Dark, "check", black, Grey, true, "black on its fixed grey" },
        { false, Scheme::Dark, "check", black, Grey, true, "black on its fixed grey" },
        { true, Scheme::Light, "button", black, light, false, "the desktop's button" },
        { true, Scheme::Dark, "button", darkText, dark, false, "the desktop's button, dark, on a fixed window" },
        { false, Scheme::Dark, "button", darkText, dark, false, "the desktop's button, dark" },
    };
    for (const Case &c : cases) {
        const char *scheme = c.scheme == Scheme::Dark ? "dark" : "light";
        const char *window = c.fixedWindow ? "grey window" : "desktop window";
        QTest::addRow("%s, %s, %s: %s", c.control, window, scheme, c.why)
            << c.fixedWindow << c.scheme << QString::fromLatin1(c.control) << c.text << c.behind << c.filled;
    }
}

void TestColours::pairs()
{
    QFETCH(bool, fixedWindow);
    QFETCH(Scheme, scheme);
    QFETCH(QString, control);
    QFETCH(QColor, text);
    QFETCH(QColor, behind);
    QFETCH(bool, filled);
    const Scheme other = scheme == Scheme::Dark ? Scheme::Light : Scheme::Dark;
    // Has to come before show(), since the constructor of Swatch reads it.
    Swatch::fixedWindow = fixedWindow;

    // Loaded under the scheme; then loaded under the other one and switched to it while
    // open, which must come to the same colours.
    for (Scheme loadedUnder : { scheme, other }) {
        applyScheme(loadedUnder);
        Harness h;
        Swatch *window = h.runtime.show<Swatch>();
        // On the first pass this sets the palette that is already in force. On the second it is
        // the switch under test, made while the window is open.
        applyScheme(scheme);
        auto *w = window->findChild<QWidget *>(control);
        // Ends the row on a control name that is not in the window, before the null pointer is
        // used.
        QVERIFY(w);
        const char *when = loadedUnder == scheme ? "loaded" : "switched";
        QVERIFY2(textColour(w) == text, qPrintable(QString::fromLatin1(when) + ": text " + textColour(w).name()));
        QVERIFY2(
            behindColour(w) == behind, qPrintable(QString::fromLatin1(when) + ": behind " + behindColour(w).name()));
        // Buttons are left out: their face is painted from the button colour whatever this flag
        // says, so the filled column means nothing for them.
        QVERIFY2(w->autoFillBackground() == filled || qobject_cast<QPushButton *>(w), when);
    }
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
