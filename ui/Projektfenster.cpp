#include "Projektfenster.h"

#include "Berichtsdialog.h"
#include "Berichtsinhalt.h"
#include "DateiSchreiben.h"
#include "Farben.h"
#include "Fensterrolle.h"
#include "Form1.h"
#include "Lasttext.h"
#include "Platzieren.h"
#include "Projektdatei.h"
#include "Warnungen.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace {

const QString programm = QStringLiteral("schneelast");
const QString filter = QStringLiteral("Schneelast-Projekte (*.schneelast)");
const QString endung = QStringLiteral("schneelast");
const QString zuletztSchluessel = QStringLiteral("Projekte/Zuletzt");
// The file the recovered project belongs to, empty for one never saved.
const QString wiederherstellungSchluessel = QStringLiteral("Projekte/Wiederherstellung");
constexpr int zuletztAnzahl = 6;
const QString altDateiBleibt = QStringLiteral("Eine Datei, die schon unter diesem Namen lag, ist unverändert.");

// The table's columns, with what a header's tooltip adds: the unit.
struct Spalte {
    const char* titel;
    const char* erklaerung;
    bool zahl;
};
constexpr Spalte spalten[] = {
    {"Pos.", "Nummer der Position", true},
    {"Bauteil", "Bauteil / Position", false},
    {"Lastzone", "Lastzone", false},
    {"Seehöhe", "Seehöhe [ m ], wie eingegeben", true},
    {"Dachform", "Dachform", false},
    {"Neigung", "Dachneigung [ ° ], wie eingegeben", true},
    {"s0", "Schneeregellast s0 [ kN/m² ]", true},
    {"s", "nominelle Schneelast s = µ1 · s0 [ kN/m² ]", true},
    {"bzw.", "nominelle Schneelast s = µ2 · s0 [ kN/m² ]", true},
    {"!", "Hinweis oder Warnung zur Position", false},
};
constexpr int markeSpalte = int(std::size(spalten)) - 1;

constexpr int spalteNach(std::string_view titel)
{
    for (int i = 0; i < int(std::size(spalten)); ++i)
        if (spalten[i].titel == titel)
            return i;
    throw "keine solche Spalte";
}
constexpr int bauteilSpalte = spalteNach("Bauteil");

// Not in the user's settings folder, which roams on Windows: the local
// data folder, ~/.local/share/schneelast on Linux.
QString wiederherstellungsdatei()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("schneelast/Wiederherstellung.schneelast"));
}

QString anzeigename(const QString& datei)
{
    return QFileInfo(datei).fileName();
}

// How a column draws its cells: numbers to the right, the mark centred in
// the palette's colour of notes. By column, not per cell: each cell's own
// alignment and colour would cost a project of a thousand positions some
// 700 kB, and the colour would have to follow a changed palette cell by cell.
class Spaltenform : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == markeSpalte) {
            option->displayAlignment = Qt::AlignCenter;
            option->palette.setColor(QPalette::Text, FarbenFuer(option->palette).hinweis);
        } else if (spalten[index.column()].zahl) {
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    }
};

QPushButton* neuerKnopf(QWidget* eltern, const QString& name, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    // Enter belongs to the table, where it loads the selected position.
    knopf->setAutoDefault(false);
    return knopf;
}

QAction* neueAktion(QWidget* eltern, const QString& text, const QKeySequence& taste)
{
    auto* aktion = new QAction(text, eltern);
    aktion->setShortcut(taste);
    eltern->addAction(aktion);
    return aktion;
}

} // namespace

Projektfenster::Projektfenster(Form1& hauptfenster, Projektbericht bericht)
    : hauptfenster(hauptfenster), bericht(std::move(bericht))
{
    createControls();
    connectControls();
    tabelleFuellen(-1);
    titelSetzen();
    zuletztFuellen();
}

Projektfenster::~Projektfenster() = default;

void Projektfenster::createControls()
{
    Fensterrolle();
    setObjectName(QStringLiteral("Positionen"));
    setAccessibleName(QStringLiteral("Positionen"));

    tabelle = new QTableWidget(0, int(std::size(spalten)), this);
    tabelle->setObjectName(QStringLiteral("Tabelle"));
    tabelle->setAccessibleName(QStringLiteral("Positionen"));
    tabelle->setAccessibleDescription(
        QStringLiteral("Eingabe lädt die Position ins Hauptfenster, Entf entfernt sie, Strg+Z holt sie zurück."));
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setTabKeyNavigation(false);
    tabelle->verticalHeader()->hide();
    tabelle->setWordWrap(false);
    tabelle->setItemDelegate(new Spaltenform(tabelle));
    tabelle->viewport()->installEventFilter(this);
    for (int i = 0; i < int(std::size(spalten)); ++i) {
        auto* kopf = new QTableWidgetItem(QString::fromUtf8(spalten[i].titel));
        kopf->setToolTip(QString::fromUtf8(spalten[i].erklaerung));
        tabelle->setHorizontalHeaderItem(i, kopf);
    }
    // The columns take their width once the table is filled: to fit each
    // cell as it comes would measure every column again for each.

    // Every key a letter of A to Z, which every keyboard has.
    uebernehmen = neuerKnopf(this, QStringLiteral("Uebernehmen"), QStringLiteral("Übe&rnehmen …"));
    uebernehmen->setToolTip(QStringLiteral("Fügt den Fall des Hauptfensters als neue Position an."));
    ersetzen = neuerKnopf(this, QStringLiteral("Ersetzen"), QStringLiteral("&Ersetzen"));
    ersetzen->setToolTip(QStringLiteral("Die gewählte Position übernimmt den Fall des Hauptfensters."));
    laden = neuerKnopf(this, QStringLiteral("Laden"), QStringLiteral("&Laden"));
    laden->setToolTip(QStringLiteral("Lädt die gewählte Position ins Hauptfenster (Eingabe)."));
    umbenennen = neuerKnopf(this, QStringLiteral("Umbenennen"), QStringLiteral("&Umbenennen …"));
    entfernen = neuerKnopf(this, QStringLiteral("Entfernen"), QStringLiteral("Ent&fernen"));
    entfernen->setToolTip(QStringLiteral("Entfernt die gewählte Position (Entf); Strg+Z holt sie zurück."));
    nachOben = neuerKnopf(this, QStringLiteral("NachOben"), QStringLiteral("Nach &oben"));
    nachUnten = neuerKnopf(this, QStringLiteral("NachUnten"), QStringLiteral("Nach u&nten"));
    berichtKnopf = neuerKnopf(this, QStringLiteral("Bericht"), QStringLiteral("&Bericht …"));
    berichtKnopf->setToolTip(QStringLiteral("Der Bericht des Projekts mit allen Positionen."));

    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("Hinweis"));
    hinweis->setWordWrap(true);
    hinweis->setTextFormat(Qt::PlainText);
    hinweis->hide();

    oeffnenAktion = neueAktion(this, QStringLiteral("Ö&ffnen …"), QKeySequence(Qt::CTRL | Qt::Key_O));
    speichernAktion = neueAktion(this, QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    speichernUnterAktion = neueAktion(this, QStringLiteral("Speichern &unter …"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    rueckgaengig = neueAktion(this, QStringLiteral("Entfernen &rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    schliessen = neueAktion(this, QStringLiteral("S&chließen"), QKeySequence(Qt::CTRL | Qt::Key_W));
    // Delete removes the selected row where the table has the keyboard.
    entfernenTaste = new QAction(this);
    entfernenTaste->setShortcut(QKeySequence(Qt::Key_Delete));
    entfernenTaste->setShortcutContext(Qt::WidgetShortcut);
    tabelle->addAction(entfernenTaste);

    auto* leiste = new QMenuBar(this);
    QMenu* menue = leiste->addMenu(QStringLiteral("&Projekt"));
    menue->addAction(oeffnenAktion);
    zuletzt = menue->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    zuletzt->setObjectName(QStringLiteral("Zuletzt"));
    menue->addAction(speichernAktion);
    menue->addAction(speichernUnterAktion);
    menue->addSeparator();
    menue->addAction(rueckgaengig);
    menue->addSeparator();
    menue->addAction(schliessen);

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {uebernehmen, ersetzen, laden, umbenennen, entfernen, nachOben, nachUnten})
        knoepfe->addWidget(knopf);
    knoepfe->addStretch();
    knoepfe->addWidget(berichtKnopf);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(tabelle, 1);
    zeile->addLayout(knoepfe);
    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(leiste);
    spalte->addLayout(zeile, 1);
    spalte->addWidget(hinweis);

    // In characters of the window's font, so that it grows with the
    // screen's scale and the desktop's font.
    const QFontMetrics masse = fontMetrics();
    resize(masse.averageCharWidth() * 160, masse.lineSpacing() * 24);
    faerben();
}

void Projektfenster::connectControls()
{
    connect(uebernehmen, &QPushButton::clicked, this, &Projektfenster::uebernehmenClick);
    connect(ersetzen, &QPushButton::clicked, this, &Projektfenster::ersetzenClick);
    connect(laden, &QPushButton::clicked, this, &Projektfenster::ladenClick);
    connect(umbenennen, &QPushButton::clicked, this, &Projektfenster::umbenennenClick);
    connect(entfernen, &QPushButton::clicked, this, &Projektfenster::entfernenClick);
    connect(nachOben, &QPushButton::clicked, this, [this] { verschieben(-1); });
    connect(nachUnten, &QPushButton::clicked, this, [this] { verschieben(1); });
    connect(berichtKnopf, &QPushButton::clicked, this, &Projektfenster::berichtClick);
    connect(tabelle, &QTableWidget::activated, this, &Projektfenster::ladenClick);
    connect(tabelle, &QTableWidget::itemSelectionChanged, this, &Projektfenster::knoepfeStellen);
    connect(entfernenTaste, &QAction::triggered, this, &Projektfenster::entfernenClick);
    connect(oeffnenAktion, &QAction::triggered, this, &Projektfenster::oeffnenFragen);
    connect(speichernAktion, &QAction::triggered, this, &Projektfenster::speichernClick);
    connect(speichernUnterAktion, &QAction::triggered, this, &Projektfenster::speichernUnterClick);
    connect(rueckgaengig, &QAction::triggered, this, &Projektfenster::rueckgaengigClick);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
}

void Projektfenster::zeigen()
{
    if (!isVisible() && !testAttribute(Qt::WA_Moved))
        Platzieren(*this);
    show();
    raise();
    activateWindow();
    tabelle->setFocus();
}

// The note follows the desktop's palette, as the main window's notes do;
// the marks do by their column's form.
void Projektfenster::faerben()
{
    QPalette eigene = hinweis->palette();
    eigene.setColor(QPalette::WindowText, FarbenFuer(palette()).hinweis);
    hinweis->setPalette(eigene);
}

void Projektfenster::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        faerben();
    QWidget::changeEvent(event);
}

// The names take the room the window has beyond the other columns, and at
// least their own: a header set to stretch would cut a long name short.
void Projektfenster::bauteilStrecken()
{
    int andere = 0;
    for (int i = 0; i < tabelle->columnCount(); ++i)
        if (i != bauteilSpalte)
            andere += tabelle->columnWidth(i);
    tabelle->setColumnWidth(bauteilSpalte, std::max(bauteilBreite, tabelle->viewport()->width() - andere));
}

bool Projektfenster::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == tabelle->viewport() && event->type() == QEvent::Resize)
        bauteilStrecken();
    return QWidget::eventFilter(objekt, event);
}

// Each row from a pass of its own over the position's inputs: the table
// shows the values, it keeps none.
void Projektfenster::tabelleFuellen(int auswahl)
{
    const std::string trenner = QLocale::system().decimalPoint().toStdString();
    tabelle->setUpdatesEnabled(false);
    tabelle->clearContents();
    tabelle->setRowCount(int(projekt_.positionen.size()));
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        const Position& position = projekt_.positionen[std::size_t(zeile)];
        const Berichtsinhalt fall = Positionsfall(projekt_, position, trenner);
        const auto last = [&trenner](double wert) { return Lasttext(wert, trenner); };
        const auto& zone = fall.weg.zone;
        const auto& dach = fall.weg.dach;
        const std::string texte[] = {
            std::to_string(zeile + 1),
            position.titel[Feld("Bauteil")],
            position.zoneText,
            position.hoehe,
            position.dachText,
            position.neigung,
            zone ? last(fall.werte.s0) : std::string(),
            zone && dach ? last(fall.werte.s) : std::string(),
            zone && dach && dach->mu2s0 ? last(*dach->mu2s0) : std::string(),
            std::string(),
        };
        for (int i = 0; i < markeSpalte; ++i)
            tabelle->setItem(zeile, i, new QTableWidgetItem(QString::fromStdString(texte[i])));
        const Warnungen warnungen = Warnen(fall);
        if (!warnungen.leer()) {
            QStringList saetze;
            for (const auto* liste : {&warnungen.lesung, &warnungen.bereich})
                for (const Text& satz : *liste)
                    saetze << QString::fromStdString(satz.klartext());
            // The sentences once, shared by the tip and what a screen
            // reader hears of the cell: a project of a thousand positions
            // would hold them twice.
            const QString text = saetze.join(QLatin1Char('\n'));
            auto* marke = new QTableWidgetItem(QStringLiteral("!"));
            marke->setToolTip(text);
            marke->setData(Qt::AccessibleTextRole, QStringLiteral("Achtung"));
            marke->setData(Qt::AccessibleDescriptionRole, text);
            tabelle->setItem(zeile, markeSpalte, marke);
        }
    }
    tabelle->resizeColumnsToContents();
    bauteilBreite = tabelle->columnWidth(bauteilSpalte);
    bauteilStrecken();
    tabelle->setUpdatesEnabled(true);
    if (auswahl >= 0 && auswahl < tabelle->rowCount())
        tabelle->setCurrentCell(auswahl, 0);
    knoepfeStellen();
}

int Projektfenster::ausgewaehlt() const
{
    const QList<QTableWidgetSelectionRange> bereiche = tabelle->selectedRanges();
    return bereiche.isEmpty() ? -1 : bereiche.front().topRow();
}

void Projektfenster::knoepfeStellen()
{
    const int zeile = ausgewaehlt();
    const bool gewaehlt = zeile >= 0;
    for (QPushButton* knopf : {ersetzen, laden, umbenennen, entfernen})
        knopf->setEnabled(gewaehlt);
    nachOben->setEnabled(zeile > 0);
    nachUnten->setEnabled(gewaehlt && zeile + 1 < tabelle->rowCount());
    berichtKnopf->setEnabled(bool(bericht) && !projekt_.positionen.empty());
    rueckgaengig->setEnabled(!entfernt.empty());
}

// "Positionen – Dach.schneelast*": Qt puts the mark where [*] stands.
void Projektfenster::titelSetzen()
{
    setWindowTitle(datei_.isEmpty() ? QStringLiteral("Positionen[*]")
                                    : QStringLiteral("Positionen – %1[*]").arg(anzeigename(datei_)));
    setWindowModified(ungespeichert);
}

void Projektfenster::geaendert(int auswahl)
{
    ungespeichert = true;
    tabelleFuellen(auswahl);
    titelSetzen();
    sichern();
}

// The recovery copy follows every change, so that closing the program,
// which asks nothing, or a crash loses no position; it goes once the
// project is saved or has no positions left. A copy that cannot be written
// is no reason to stop the user: the window says so and goes on.
void Projektfenster::sichern()
{
    const QString kopie = wiederherstellungsdatei();
    if (!ungespeichert || projekt_.positionen.empty()) {
        QFile::remove(kopie);
        return;
    }
    QDir().mkpath(QFileInfo(kopie).absolutePath());
    const std::string bytes = Projektdatei(projekt_);
    const QString fehler = bytes.empty() ? QStringLiteral("Die Daten ließen sich nicht schreiben.")
                                         : DateiSchreiben(kopie, QByteArray::fromStdString(bytes));
    QSettings(programm, programm).setValue(wiederherstellungSchluessel, datei_);
    if (!fehler.isEmpty()) {
        hinweis->setText(QStringLiteral("Die Sicherungskopie ließ sich nicht schreiben (%1): %2 Bitte speichern Sie "
                                        "das Projekt.")
                             .arg(QDir::toNativeSeparators(kopie), fehler));
        hinweis->show();
    }
}

bool Wiederherstellbar()
{
    return QFileInfo::exists(wiederherstellungsdatei());
}

void Projektfenster::wiederherstellenAnbieten()
{
    const QString kopie = wiederherstellungsdatei();
    QFile datei(kopie);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const Projektlesung lesung = ProjektAusDatei(datei.read(qint64(projektHoechstgroesse) + 1).toStdString());
    datei.close();
    if (!lesung.projekt) {
        // A copy that does not read holds nothing to take back.
        QFile::remove(kopie);
        return;
    }
    const QString zugehoerig = QSettings(programm, programm).value(wiederherstellungSchluessel).toString();
    const int anzahl = int(lesung.projekt->positionen.size());
    const QString was = anzahl == 1 ? QStringLiteral("eine Position") : QStringLiteral("%1 Positionen").arg(anzahl);
    auto* frage = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Wiederherstellen?"),
        QStringLiteral("Beim letzten Mal blieb ein Projekt ungespeichert: %1%2. Wiederherstellen?")
            .arg(was,
                 zugehoerig.isEmpty() ? QString()
                                      : QStringLiteral(" von %1").arg(QDir::toNativeSeparators(zugehoerig))),
        QMessageBox::NoButton, this);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ja = frage->addButton(QStringLiteral("&Wiederherstellen"), QMessageBox::AcceptRole);
    QPushButton* nein = frage->addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    // Escape leaves the copy for the next start: only Verwerfen drops it.
    frage->addButton(QStringLiteral("&Später"), QMessageBox::RejectRole);
    frage->setDefaultButton(ja);
    const Projekt projekt = *lesung.projekt;
    connect(frage, &QMessageBox::buttonClicked, this, [this, ja, nein, projekt, zugehoerig](QAbstractButton* knopf) {
        if (knopf == ja)
            ersetzenDurch(projekt, zugehoerig, true, {});
        else if (knopf == nein)
            QFile::remove(wiederherstellungsdatei());
    });
    zeigen();
    oeffnenUndZurueck(frage);
}

void Projektfenster::melden(const QString& titel, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, titel, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    oeffnenUndZurueck(box);
}

// When a dialog goes, the keyboard goes back to this window, also where no
// window manager sees to that.
void Projektfenster::oeffnenUndZurueck(QDialog* dialog)
{
    // After the dialog has gone: the platform hands the keyboard on as it
    // goes, maybe to the main window.
    connect(dialog, &QDialog::finished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                activateWindow();
        });
    });
    dialog->open();
}

// The dialogs do not wait in an event loop of their own: the answer comes
// as a signal, as the main window's do.
void Projektfenster::nameFragen(const QString& titel, const QString& vorgabe,
                                std::function<void(const std::string&)> weiter)
{
    auto* dialog = new QInputDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(titel);
    dialog->setLabelText(QStringLiteral("Bauteil / Pos&ition:"));
    dialog->setTextValue(vorgabe);
    connect(dialog, &QInputDialog::textValueSelected, this,
            [weiter](const QString& name) { weiter(name.toStdString()); });
    oeffnenUndZurueck(dialog);
}

void Projektfenster::uebernehmenClick()
{
    const Position fall = hauptfenster.fall();
    const std::string& bauteil = fall.titel[Feld("Bauteil")];
    const QString vorgabe = bauteil.empty() ? QStringLiteral("Pos. %1").arg(projekt_.positionen.size() + 1)
                                            : QString::fromStdString(bauteil);
    nameFragen(QStringLiteral("Übernehmen"), vorgabe, [this, fall](const std::string& name) {
        Position neu = fall;
        neu.titel[Feld("Bauteil")] = name;
        projekt_.positionen.push_back(neu);
        geaendert(int(projekt_.positionen.size()) - 1);
    });
}

// The position keeps its name, its remark and its fields; the inputs are
// the main window's.
void Projektfenster::ersetzenClick()
{
    const int zeile = ausgewaehlt();
    if (zeile < 0)
        return;
    Position& position = projekt_.positionen[std::size_t(zeile)];
    Position neu = position;
    EingabenUebernehmen(neu, hauptfenster.fall());
    if (neu == position)
        return;
    position = neu;
    geaendert(zeile);
}

void Projektfenster::ladenClick()
{
    const int zeile = ausgewaehlt();
    if (zeile < 0)
        return;
    hauptfenster.fallLaden(projekt_.positionen[std::size_t(zeile)]);
    hauptfenster.raise();
    hauptfenster.activateWindow();
}

void Projektfenster::umbenennenClick()
{
    const int zeile = ausgewaehlt();
    if (zeile < 0)
        return;
    const std::string& alt = projekt_.positionen[std::size_t(zeile)].titel[Feld("Bauteil")];
    nameFragen(QStringLiteral("Umbenennen"), QString::fromStdString(alt), [this, zeile](const std::string& name) {
        if (std::size_t(zeile) >= projekt_.positionen.size())
            return;
        std::string& bauteil = projekt_.positionen[std::size_t(zeile)].titel[Feld("Bauteil")];
        if (bauteil == name)
            return;
        bauteil = name;
        geaendert(zeile);
    });
}

// Removing asks nothing: Ctrl+Z takes it back, as often as positions went.
void Projektfenster::entfernenClick()
{
    const int zeile = ausgewaehlt();
    if (zeile < 0)
        return;
    const auto stelle = projekt_.positionen.begin() + zeile;
    entfernt.emplace_back(std::size_t(zeile), *stelle);
    hinweis->setText(QStringLiteral("„%1“ entfernt. Strg+Z holt die Position zurück.")
                         .arg(QString::fromStdString(stelle->titel[Feld("Bauteil")])));
    hinweis->show();
    projekt_.positionen.erase(stelle);
    geaendert(std::min(zeile, int(projekt_.positionen.size()) - 1));
}

void Projektfenster::rueckgaengigClick()
{
    if (entfernt.empty())
        return;
    auto [stelle, position] = std::move(entfernt.back());
    entfernt.pop_back();
    stelle = std::min(stelle, projekt_.positionen.size());
    projekt_.positionen.insert(projekt_.positionen.begin() + std::ptrdiff_t(stelle), std::move(position));
    hinweis->hide();
    geaendert(int(stelle));
}

void Projektfenster::verschieben(int schritt)
{
    const int zeile = ausgewaehlt();
    const int ziel = zeile + schritt;
    if (zeile < 0 || ziel < 0 || ziel >= int(projekt_.positionen.size()))
        return;
    std::swap(projekt_.positionen[std::size_t(zeile)], projekt_.positionen[std::size_t(ziel)]);
    geaendert(ziel);
}

// The title block of the project: the fields of each position are the
// positions' own and stay out of the dialog.
void Projektfenster::berichtClick()
{
    if (!bericht || projekt_.positionen.empty())
        return;
    Titelblatt titel = projekt_.titel;
    if (titel[Feld("Bearbeiter")].empty())
        titel[Feld("Bearbeiter")] = GemerkterBearbeiter();
    auto* dialog = new Berichtsdialog(titel, this, Berichtsdialog::Umfang::projekt);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const Titelblatt neu = dialog->titelblatt();
        Titelblatt titel = projekt_.titel;
        for (const Titelfeld& feld : Titelfelder)
            if (!feld.jePosition)
                titel[feld] = neu[feld];
        if (titel != projekt_.titel) {
            projekt_.titel = titel;
            geaendert(ausgewaehlt());
        }
        bericht(this, projekt_);
    });
    oeffnenUndZurueck(dialog);
}

void Projektfenster::verwerfenFragen(std::function<void()> weiter)
{
    if (!ungespeichert || projekt_.positionen.empty()) {
        weiter();
        return;
    }
    auto* frage = new QMessageBox(QMessageBox::Question, QStringLiteral("Positionen"),
                                  QStringLiteral("Das Projekt hat ungespeicherte Änderungen. Verwerfen?"),
                                  QMessageBox::Discard | QMessageBox::Cancel, this);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setDefaultButton(QMessageBox::Cancel);
    connect(frage, &QMessageBox::finished, this, [weiter](int antwort) {
        if (antwort == QMessageBox::Discard)
            weiter();
    });
    oeffnenUndZurueck(frage);
}

void Projektfenster::oeffnenFragen()
{
    QString ordner = datei_.isEmpty() ? QString() : QFileInfo(datei_).absolutePath();
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(ordner).exists())
        ordner = QDir::homePath();
    auto* dialog = new QFileDialog(this, QStringLiteral("Projekt öffnen"), ordner, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &Projektfenster::oeffnen);
    oeffnenUndZurueck(dialog);
}

// A file that does not read opens nothing: the project stays as it was.
void Projektfenster::oeffnen(const QString& name)
{
    zeigen();
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) {
        melden(QStringLiteral("Projekt öffnen"),
               QStringLiteral("Das Projekt %1 wurde nicht geöffnet:\n%2")
                   .arg(QDir::toNativeSeparators(name), datei.errorString()));
        return;
    }
    // One byte beyond the largest file is enough to say that it is too large.
    const QByteArray bytes = datei.read(qint64(projektHoechstgroesse) + 1);
    Projektlesung lesung = ProjektAusDatei(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!lesung.projekt) {
        melden(QStringLiteral("Projekt öffnen"),
               QStringLiteral("Das Projekt %1 wurde nicht geöffnet:\n%2")
                   .arg(QDir::toNativeSeparators(name), QString::fromStdString(lesung.fehler)));
        return;
    }
    QStringList unbekannt;
    for (const std::string& eintrag : lesung.unbekannt)
        unbekannt << QString::fromStdString(eintrag);
    // The project moves on, not copied: a large one would stand in memory
    // three times more while the table is filled.
    const QString absolut = QFileInfo(name).absoluteFilePath();
    verwerfenFragen([this, projekt = std::move(*lesung.projekt), absolut, unbekannt]() mutable {
        ersetzenDurch(std::move(projekt), absolut, false, unbekannt);
        zuletztMerken(absolut);
    });
}

void Projektfenster::ersetzenDurch(Projekt neu, const QString& name, bool nichtGespeichert,
                                   const QStringList& unbekannt)
{
    projekt_ = std::move(neu);
    datei_ = name;
    ungespeichert = nichtGespeichert;
    entfernt.clear();
    if (unbekannt.isEmpty()) {
        hinweis->hide();
    } else {
        hinweis->setText(QStringLiteral("Die Datei enthält Angaben einer neueren Fassung, die dieses Programm nicht "
                                        "kennt (%1). Beim Speichern fallen sie weg.")
                             .arg(unbekannt.join(QStringLiteral(", "))));
        hinweis->show();
    }
    tabelleFuellen(projekt_.positionen.empty() ? -1 : 0);
    titelSetzen();
    sichern();
    zeigen();
}

void Projektfenster::speichernClick()
{
    if (datei_.isEmpty())
        speichernUnterClick();
    else
        schreiben(datei_);
}

void Projektfenster::speichernUnterClick()
{
    QString ordner = datei_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                      : QFileInfo(datei_).absolutePath();
    if (!QDir(ordner).exists())
        ordner = QDir::homePath();
    auto* dialog = new QFileDialog(this, QStringLiteral("Projekt speichern unter"), ordner, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(endung);
    dialog->selectFile(datei_.isEmpty() ? QString::fromStdString(Projektdateiname(projekt_)) : anzeigename(datei_));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &Projektfenster::schreiben);
    oeffnenUndZurueck(dialog);
}

// Only a whole file replaces the old one.
bool Projektfenster::schreiben(const QString& name)
{
    const std::string bytes = Projektdatei(projekt_);
    const QString fehler = bytes.empty() ? QStringLiteral("Die Daten ließen sich nicht schreiben.")
                                         : DateiSchreiben(name, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (!fehler.isEmpty()) {
        melden(QStringLiteral("Projekt speichern"),
               QStringLiteral("Das Projekt konnte nicht gespeichert werden:\n%1\n\n%2\n\n%3")
                   .arg(QDir::toNativeSeparators(name), fehler, altDateiBleibt));
        return false;
    }
    datei_ = QFileInfo(name).absoluteFilePath();
    ungespeichert = false;
    hinweis->hide();
    titelSetzen();
    sichern();
    zuletztMerken(datei_);
    return true;
}

void Projektfenster::zuletztMerken(const QString& name)
{
    QSettings speicher(programm, programm);
    QStringList liste = speicher.value(zuletztSchluessel).toStringList();
    liste.removeAll(name);
    liste.prepend(name);
    while (liste.size() > zuletztAnzahl)
        liste.removeLast();
    speicher.setValue(zuletztSchluessel, liste);
    zuletztFuellen();
}

void Projektfenster::zuletztFuellen()
{
    zuletzt->clear();
    const QStringList liste = QSettings(programm, programm).value(zuletztSchluessel).toStringList();
    for (int i = 0; i < liste.size(); ++i) {
        const QString name = liste[i];
        QAction* eintrag = zuletzt->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(anzeigename(name)));
        eintrag->setToolTip(QDir::toNativeSeparators(name));
        connect(eintrag, &QAction::triggered, this, [this, name] { oeffnen(name); });
    }
    zuletzt->setToolTipsVisible(true);
    zuletzt->setEnabled(!liste.isEmpty());
}
