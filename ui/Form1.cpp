#include "Form1.h"

#include "Ansage.h"
#include "Bericht.h"
#include "Berichtsdialog.h"
#include "Bild.h"
#include "Farben.h"
#include "Fenstermasse.h"
#include "Fensterrolle.h"
#include "Form2.h"
#include "Platzieren.h"
#include "Programmname.h"
#include "Projektfenster.h"
#include "Rechnen.h"
#include "Schrift.h"
#include "Warnungen.h"
#include "Zahlwert.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>
#include <utility>

namespace {

QLabel* neuesLabel(QWidget* eltern, int index, QRect ort, const QFont& schrift)
{
    auto* label = new QLabel(QStringLiteral("Label1"), eltern);
    label->setObjectName(QStringLiteral("Label1_%1").arg(index));
    label->setGeometry(ort);
    label->setFont(schrift);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* neuesBild(QWidget* eltern, const QString& name, const QString& bild, QRect ort, const QString& inhalt)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setGeometry(ort);
    label->setPixmap(Bild(bild));
    label->setAccessibleName(inhalt);
    return label;
}

QPushButton* neuerKnopf(QWidget* eltern, const QString& name, const QString& text, QRect ort)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setGeometry(ort);
    knopf->setFont(Schrift(9.75));
    // Neither button may answer Enter: the window has no default button.
    knopf->setAutoDefault(false);
    return knopf;
}

QComboBox* neueListe(QWidget* eltern, const QString& name, QRect ort, const QString& rolle)
{
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(name);
    liste->setGeometry(ort);
    liste->setEditable(true);
    // Typed text is never added to the entries.
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setEditText(name);
    // Qt's accessibility on Linux reports the selected entry as the name of a
    // list, so what the list is for goes into the description.
    liste->setAccessibleDescription(rolle);
    return liste;
}

QLineEdit* neuesFeld(QWidget* eltern, int index, QRect ort)
{
    auto* feld = new QLineEdit(QStringLiteral("Text1"), eltern);
    feld->setObjectName(QStringLiteral("Text1_%1").arg(index));
    feld->setGeometry(ort);
    // QLineEdit cuts texts at 32767 characters by default; the fields take any text.
    feld->setMaxLength(std::numeric_limits<int>::max());
    return feld;
}

} // namespace

Form1::Form1(Abfrage abfrage, Berichtausgabe ausgabe, Projektbericht projektbericht)
    : abfrage(std::move(abfrage)), ausgabe(std::move(ausgabe)), projektbericht(std::move(projektbericht))
{
    stand.dezimaltrenner = QLocale::system().decimalPoint().toStdString();
    createControls();
    connectControls();
}

Form1::~Form1() = default;

// Places in pixels, a fifteenth of the window definition's twips. Labels,
// fields and lists start with their definition's captions ("Label1", "Text1",
// "Combo1"): the first passes of the load sequence run before every text is
// set, read them and leave "Label1" where no line is written yet.
void Form1::createControls()
{
    Fensterrolle();
    setWindowTitle(QStringLiteral("Schnee- und Eislasten  (ÖNorm B 4013)"));
    setFont(Schrift(8.25));
    resize(form1Groesse);

    Label1[0] = neuesLabel(this, 0, {40, 32, 193, 25}, Schrift(9.75));
    Image1 = neuesBild(this, QStringLiteral("Image1"), QStringLiteral("FormelSchneeregellast"), {264, 32, 168, 31},
                       QStringLiteral("s0 = a0 + a1 · h + a2 · h²"));
    Label1[1] = neuesLabel(this, 1, {40, 80, 201, 25}, Schrift(9.75));
    Image2 = neuesBild(this, QStringLiteral("Image2"), QStringLiteral("FormelSchneelast"), {264, 80, 210, 30},
                       QStringLiteral("s = µ1 · s0 bzw. s = µ2 · s0"));
    Command2 = neuerKnopf(this, QStringLiteral("Command2"), QStringLiteral("Hilfe"), {400, 144, 89, 33});
    Combo1 = neueListe(this, QStringLiteral("Combo1"), {40, 152, 97, 21}, QStringLiteral("Lastzone"));
    Combo2 = neueListe(this, QStringLiteral("Combo2"), {264, 152, 89, 21}, QStringLiteral("Dachform"));
    Label1[2] = neuesLabel(this, 2, {40, 200, 161, 25}, Schrift(9.75));
    Label1[3] = neuesLabel(this, 3, {264, 200, 121, 25}, Schrift(9.75));
    Text1[0] = neuesFeld(this, 0, {40, 232, 89, 19});
    Text1[1] = neuesFeld(this, 1, {264, 232, 89, 19});
    // Screen readers name each field by its caption; the captions carry no
    // access key, so the buddies add no shortcut.
    Label1[2]->setBuddy(Text1[0]);
    Label1[3]->setBuddy(Text1[1]);

    Frame1 = new QGroupBox(QStringLiteral("Ergebnisse"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(32, 272, 465, 105);
    Frame1->setAutoFillBackground(true);
    Label1[4] = neuesLabel(Frame1, 4, {16, 32, 337, 25}, Schrift(8.25, QFont::Bold));
    Label1[5] = neuesLabel(Frame1, 5, {16, 64, 433, 25}, Schrift(9.75, QFont::Bold));
    for (QLabel* ergebnis : {Label1[4], Label1[5]}) {
        // The results go into calculation reports: they can be selected and
        // copied, and a click gives the focus for Ctrl+C, but Tab passes them by.
        ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ergebnis->setFocusPolicy(Qt::ClickFocus);
    }

    Command1 = neuerKnopf(this, QStringLiteral("Command1"), QStringLiteral("Beenden"), {408, 392, 89, 33});
    Image3 = neuesBild(this, QStringLiteral("Image3"), QStringLiteral("Logo"), {120, 408, 32, 32},
                       QStringLiteral("Logo"));
    Label1[6] = neuesLabel(this, 6, {168, 416, 225, 17}, Schrift(8.25));
    // Until a pass writes them, the result lines show their captions.
    ergebniszeile[0] = Label1[4]->text();
    ergebniszeile[1] = Label1[5]->text();
    // Screen readers hear the result lines that a keystroke or a list change
    // changes, whichever control has the focus.
    ansage = new Ansage(this);

    // The report has no control of its own: shortcuts and context menus.
    drucken = new QAction(QStringLiteral("Drucken…"), this);
    drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    speichern = new QAction(QStringLiteral("Als PDF speichern…"), this);
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    positionenZeigen = new QAction(QStringLiteral("Positionen …"), this);
    positionenZeigen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    projektOeffnen = new QAction(QStringLiteral("Projekt öffnen …"), this);
    projektOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addActions({drucken, speichern, positionenZeigen, projektOeffnen});
    const QString tasten = QStringLiteral("%1 druckt die Berechnung, %2 speichert sie als PDF.")
                               .arg(drucken->shortcut().toString(QKeySequence::NativeText),
                                    speichern->shortcut().toString(QKeySequence::NativeText));
    const QString zahlen = QString::fromUtf8(zahlwertHinweis);
    for (QLineEdit* feld : Text1) {
        feld->setToolTip(zahlen + QLatin1Char('\n') + tasten);
        feld->setAccessibleDescription(zahlen + QLatin1Char(' ') + tasten);
    }
    Frame1->setToolTip(tasten);
    Frame1->setAccessibleDescription(tasten);

    // Beside each input, in space that the window definition leaves free,
    // the note that its text was not read as it stands: "1.234" gives
    // 1,234 m, not 1234 m, and nothing else on the window would say so.
    const QRect hinweisorte[4] = {{40, 177, 216, 18}, {40, 253, 216, 18}, {264, 177, 233, 18}, {264, 253, 233, 18}};
    QWidget* const zu[4] = {Combo1, Text1[0], Combo2, Text1[1]};
    for (int i = 0; i < 4; ++i) {
        eingabe[i] = zu[i];
        beschreibung[i] = eingabe[i]->accessibleDescription();
        lesehinweis[i] = new QLabel(this);
        lesehinweis[i]->setObjectName(QStringLiteral("Lesehinweis_%1").arg(i));
        lesehinweis[i]->setGeometry(hinweisorte[i]);
        lesehinweis[i]->setFont(Schrift(8.25));
        lesehinweis[i]->setTextFormat(Qt::PlainText);
        lesehinweis[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lesehinweis[i]->hide();
    }
    faerben();

    // The focus order of the window definition: "Beenden" comes second.
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, Text1[0]);
    setTabOrder(Text1[0], Combo2);
    setTabOrder(Combo2, Text1[1]);
    setTabOrder(Text1[1], Command2);
}

void Form1::connectControls()
{
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1::combo1Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Form1::combo2Click);
    for (int index = 0; index < 2; ++index)
        connect(Text1[index], &QLineEdit::textChanged, this, [this, index] { text1Change(index); });
    connect(Command2, &QPushButton::clicked, this, &Form1::command2Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Click);
    connect(drucken, &QAction::triggered, this, &Form1::druckenClick);
    connect(speichern, &QAction::triggered, this, &Form1::speichernClick);
    connect(positionenZeigen, &QAction::triggered, this, [this] { positionen()->zeigen(); });
    connect(projektOeffnen, &QAction::triggered, this, [this] {
        positionen()->zeigen();
        positionen()->oeffnenFragen();
    });
    for (QLabel* ergebnis : {Label1[4], Label1[5]})
        ergebnis->installEventFilter(this);
    // Typing over a list's field runs no pass, but its note must follow.
    connect(Combo1, &QComboBox::editTextChanged, this, &Form1::listeGetippt);
    connect(Combo2, &QComboBox::editTextChanged, this, &Form1::listeGetippt);
}

void Form1::load()
{
    loadSequence();
    hinweisen();
    centre();
    show();
    Combo1->setFocus();
}

// The order matters: each selection and each text raises its pass at once,
// and the first pass runs while the roof-type list is still empty, so it
// writes only the ground snow load line.
void Form1::loadSequence()
{
    form2 = std::make_unique<Form2>();
    connect(form2.get(), &Form2::versteckt, this, &Form1::wiederAktiv);

    Label1[0]->setText(QStringLiteral("Schneeregellast"));
    Label1[1]->setText(QStringLiteral("nominelle Schneelast"));
    Label1[2]->setText(QStringLiteral("Seehöhe [ m ]"));
    Label1[3]->setText(QStringLiteral("Dachneigung [ ° ]"));
    Label1[6]->setText(QStringLiteral("Schneelastrechner nach ÖNORM B 4013"));

    // QComboBox selects the first entry by itself when an empty list gets
    // entries; appending must select nothing and run no pass.
    {
        const QSignalBlocker stumm(Combo1);
        for (const char* eintrag : lastzonenEintraege)
            Combo1->addItem(QString::fromUtf8(eintrag));
        Combo1->setCurrentIndex(-1);
    }
    Combo1->setCurrentIndex(1);

    {
        const QSignalBlocker stumm(Combo2);
        for (const char* eintrag : dachformEintraege)
            Combo2->addItem(QString::fromUtf8(eintrag));
        Combo2->setCurrentIndex(-1);
    }
    Combo2->setCurrentIndex(0);

    Text1[0]->setText(QStringLiteral("450"));
    Text1[1]->setText(QStringLiteral("0"));
}

void Form1::centre()
{
    Platzieren(*this);
}

// The panel, the result lines and the attribution line have colours of their
// own; they follow the desktop's palette when it changes while the program runs.
void Form1::faerben()
{
    const Farben farben = FarbenFuer(palette());
    const auto setze = [](QWidget* element, QPalette::ColorRole rolle, const QColor& farbe) {
        QPalette eigene = element->palette();
        eigene.setColor(rolle, farbe);
        element->setPalette(eigene);
    };
    setze(Frame1, QPalette::Window, farben.rahmen);
    setze(Label1[4], QPalette::WindowText, farben.ergebnis);
    setze(Label1[5], QPalette::WindowText, farben.ergebnis);
    setze(Label1[6], QPalette::WindowText, farben.fussnote);
    for (QLabel* hinweis : lesehinweis)
        setze(hinweis, QPalette::WindowText, farben.hinweis);
}

void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        faerben();
    QWidget::changeEvent(event);
}

void Form1::combo1Click()
{
    listenLesen();
    rechnen();
}

void Form1::combo2Click()
{
    listenLesen();
    rechnen();
}

void Form1::text1Change([[maybe_unused]] int index)
{
    rechnen();
}

void Form1::command2Click()
{
    form2->zeigen();
}

void Form1::command1Click()
{
    abfrage(this, [this](bool ok) {
        if (ok)
            close();
        else
            wiederAktiv();
    });
}

// When the box or the help window goes, the keyboard goes back to this window
// and its last control, also where no window manager sees to that.
void Form1::wiederAktiv()
{
    if (isVisible())
        activateWindow();
}

// The application lives exactly as long as its main window. Qt would keep the
// event loop running while the help window is visible, so closing the main
// window ends it, whatever the help window's state.
void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (form2) {
        // Going, this window takes no keyboard back from the help.
        const QSignalBlocker stumm(form2.get());
        form2->hide();
    }
    // What the project window holds unsaved is in its recovery copy.
    if (projektfenster)
        projektfenster->hide();
    QCoreApplication::quit();
}

void Form1::rechnen()
{
    stand.hoehe = Text1[0]->text().toStdString();
    stand.neigung = Text1[1]->text().toStdString();
    const Ergebniszeilen zeilen = Rechnen(Combo1->currentIndex(), stand.hoehe, Combo2->currentIndex(), stand.neigung,
                                          werte, stand.dezimaltrenner);
    stand.weg = zeilen.weg;
    QStringList geaendert;
    const auto schreibe = [this, &geaendert](int zeile, const std::string& text) {
        QString& neu = ergebniszeile[zeile] = QString::fromStdString(text);
        QLabel* label = Label1[4 + zeile];
        if (label->text() != neu)
            geaendert << neu;
        label->setText(neu);
    };
    schreibe(0, zeilen.schneeregellast);
    if (zeilen.nominelleSchneelast)
        schreibe(1, *zeilen.nominelleSchneelast);
    if (isVisible() && !geaendert.isEmpty())
        ansage->sagen(geaendert.join(QStringLiteral(", ")));
    // The load sequence's first passes read the fields' captions; the notes
    // come with the window, from its last pass.
    if (isVisible())
        hinweisen();
    emit gerechnet();
}

// The notes say what the last pass read, in the window's separator; each is
// also its input's description, so that a screen reader hears it there. A
// long one is cut to its place, and shown whole as its tooltip.
void Form1::hinweisen()
{
    const Lesehinweise h = Hinweisen(stand);
    const std::string* texte[4] = {&h.zone, &h.hoehe, &h.dach, &h.neigung};
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::fromStdString(*texte[i]);
        QLabel* hinweis = lesehinweis[i];
        if (hinweis->toolTip() == text && hinweis->isHidden() == text.isEmpty())
            continue;
        hinweis->setToolTip(text);
        hinweis->setText(hinweis->fontMetrics().elidedText(text, Qt::ElideRight, hinweis->width()));
        hinweis->setVisible(!text.isEmpty());
        eingabe[i]->setAccessibleDescription(text.isEmpty() ? beschreibung[i]
                                                            : text + QStringLiteral(". ") + beschreibung[i]);
    }
}

// The lists' selected entries and what their fields show, read where they
// change, not on every keystroke in a field.
void Form1::listenLesen()
{
    const auto eintrag = [](const QComboBox* liste) {
        return liste->currentIndex() < 0 ? std::string() : liste->itemText(liste->currentIndex()).toStdString();
    };
    stand.zone = eintrag(Combo1);
    stand.zoneGetippt = Combo1->currentText().toStdString();
    stand.dach = eintrag(Combo2);
    stand.dachGetippt = Combo2->currentText().toStdString();
}

void Form1::listeGetippt()
{
    listenLesen();
    hinweisen();
}

Berichtsinhalt Form1::berichtsinhalt() const
{
    Berichtsinhalt inhalt = stand;
    inhalt.werte = werte;
    inhalt.zeile4 = ergebniszeile[0].toStdString();
    inhalt.zeile5 = ergebniszeile[1].toStdString();
    inhalt.titel = titelblatt;
    const QDateTime jetzt = QDateTime::currentDateTime();
    inhalt.zeitpunkt = {jetzt.date().year(), jetzt.date().month(),  jetzt.date().day(),
                        jetzt.time().hour(), jetzt.time().minute(), jetzt.offsetFromUtc() / 60};
    inhalt.programm = Programmname();
    return inhalt;
}

Position Form1::fall() const
{
    Position position;
    for (const Titelfeld& feld : Titelfelder)
        if (feld.jePosition)
            position.titel[feld] = titelblatt[feld];
    position.zone = Combo1->currentIndex();
    position.zoneText = Combo1->currentText().toStdString();
    position.hoehe = Text1[0]->text().toStdString();
    position.dach = Combo2->currentIndex();
    position.dachText = Combo2->currentText().toStdString();
    position.neigung = Text1[1]->text().toStdString();
    return position;
}

// As a user would: each selection and each text runs its pass; a list's
// field typed over after its selection, which runs none.
void Form1::fallLaden(const Position& position)
{
    Combo1->setCurrentIndex(position.zone);
    Combo1->setEditText(QString::fromStdString(position.zoneText));
    Combo2->setCurrentIndex(position.dach);
    Combo2->setEditText(QString::fromStdString(position.dachText));
    Text1[0]->setText(QString::fromStdString(position.hoehe));
    Text1[1]->setText(QString::fromStdString(position.neigung));
    for (const Titelfeld& feld : Titelfelder)
        if (feld.jePosition)
            titelblatt[feld] = position.titel[feld];
}

Projektfenster* Form1::positionen()
{
    if (!projektfenster)
        projektfenster = std::make_unique<Projektfenster>(*this, projektbericht);
    return projektfenster.get();
}

void Form1::starten(const QString& projektdatei)
{
    if (!projektdatei.isEmpty())
        positionen()->oeffnen(projektdatei);
    if (Wiederherstellbar())
        positionen()->wiederherstellenAnbieten();
}

void Form1::druckenClick()
{
    berichtFragen(ausgabe.drucken);
}

void Form1::speichernClick()
{
    berichtFragen(ausgabe.speichern);
}

// The title block first; OK goes on to the print or save dialog, Escape
// cancels both. The dialog does not wait in an event loop of its own: the
// answer comes as a signal, as that of the exit question does.
void Form1::berichtFragen(const std::function<void(QWidget* fenster, const Berichtsinhalt& inhalt)>& weiter)
{
    if (!bearbeiterGelesen) {
        titelblatt[Feld("Bearbeiter")] = GemerkterBearbeiter();
        bearbeiterGelesen = true;
    }
    auto* dialog = new Berichtsdialog(titelblatt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, weiter] {
        const std::string bisher = titelblatt[Feld("Bearbeiter")];
        titelblatt = dialog->titelblatt();
        const QString nichtGemerkt = titelblatt[Feld("Bearbeiter")] != bisher
            ? BearbeiterMerken(titelblatt[Feld("Bearbeiter")])
            : QString();
        const Berichtsinhalt inhalt = berichtsinhalt();
        if (nichtGemerkt.isEmpty()) {
            weiter(this, inhalt);
            return;
        }
        // The report goes on once the note is read, not under it.
        auto* hinweis = new QMessageBox(QMessageBox::Information, QStringLiteral("Bericht"), nichtGemerkt,
                                        QMessageBox::Ok, this);
        hinweis->setAttribute(Qt::WA_DeleteOnClose);
        connect(hinweis, &QDialog::finished, this, [this, weiter, inhalt] { weiter(this, inhalt); });
        hinweis->open();
    });
    dialog->open();
}

// The window's own menu, and the result lines' with Copy and Select All in
// front, as a selectable label has them. Shown without waiting, so that the
// event that opened it is through first.
void Form1::kontextmenue(const QPoint& ort, QLabel* ergebnis)
{
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    if (ergebnis) {
        QAction* kopieren = menue->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
        kopieren->setShortcut(QKeySequence::Copy);
        kopieren->setEnabled(ergebnis->hasSelectedText());
        connect(kopieren, &QAction::triggered, ergebnis,
                [ergebnis] { QGuiApplication::clipboard()->setText(ergebnis->selectedText()); });
        QAction* alles = menue->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
        alles->setShortcut(QKeySequence::SelectAll);
        connect(alles, &QAction::triggered, ergebnis,
                [ergebnis] { ergebnis->setSelection(0, int(ergebnis->text().size())); });
        menue->addSeparator();
    }
    menue->addActions({drucken, speichern});
    menue->addSeparator();
    menue->addAction(positionenZeigen);
    menue->popup(ort);
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    kontextmenue(event->globalPos(), nullptr);
}

bool Form1::eventFilter(QObject* ziel, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && (ziel == Label1[4] || ziel == Label1[5])) {
        kontextmenue(static_cast<QContextMenuEvent*>(event)->globalPos(), static_cast<QLabel*>(ziel));
        return true;
    }
    return QWidget::eventFilter(ziel, event);
}
