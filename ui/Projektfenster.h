#pragma once

#include "Berichtausgabe.h"
#include "Projekt.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Form1;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

// "Positionen": the positions of a project as a table, the values of each
// from a pass of its own over its inputs as typed, and the project's file.
// The main window's current case becomes a position, and a position goes
// back into the main window. Closing the window only hides it: the project
// stays until the program ends, and what is not saved stays in a recovery
// copy, which the next start offers back.
class Projektfenster : public QWidget {
    Q_OBJECT

public:
    Projektfenster(Form1& hauptfenster, Projektbericht bericht);
    ~Projektfenster() override;

    const Projekt& projekt() const { return projekt_; }
    const QString& datei() const { return datei_; }

    // Shown and active, with the keyboard in the table.
    void zeigen();
    // The open dialog, and the file it chose.
    void oeffnenFragen();
    void oeffnen(const QString& name);
    // Asks whether to take back the project that the last run left unsaved.
    void wiederherstellenAnbieten();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void createControls();
    void connectControls();
    void faerben();

    void uebernehmenClick();
    void ersetzenClick();
    void ladenClick();
    void umbenennenClick();
    void entfernenClick();
    void rueckgaengigClick();
    void verschieben(int schritt);
    void berichtClick();
    void speichernClick();
    void speichernUnterClick();
    bool schreiben(const QString& name);

    // After every change of the project: the table, the title, the recovery copy.
    void geaendert(int auswahl);
    void tabelleFuellen(int auswahl);
    void bauteilStrecken();
    void knoepfeStellen();
    void titelSetzen();
    void sichern();
    int ausgewaehlt() const;
    // The new project in place of the old, asking first where the old one
    // has unsaved changes.
    void ersetzenDurch(Projekt neu, const QString& name, bool ungespeichert, const QStringList& unbekannt);
    void verwerfenFragen(std::function<void()> weiter);
    void nameFragen(const QString& titel, const QString& vorgabe, std::function<void(const std::string&)> weiter);
    void melden(const QString& titel, const QString& text);
    void oeffnenUndZurueck(QDialog* dialog);
    void zuletztMerken(const QString& name);
    void zuletztFuellen();

    Form1& hauptfenster;
    const Projektbericht bericht;
    Projekt projekt_;
    QString datei_;
    bool ungespeichert = false;
    // What Entfernen took, in order, with each position's place: Ctrl+Z
    // puts the last one back.
    std::vector<std::pair<std::size_t, Position>> entfernt;

    QTableWidget* tabelle = nullptr;
    // The Bauteil column's width for its longest name.
    int bauteilBreite = 0;
    QLabel* hinweis = nullptr;
    QPushButton* uebernehmen = nullptr;
    QPushButton* ersetzen = nullptr;
    QPushButton* laden = nullptr;
    QPushButton* umbenennen = nullptr;
    QPushButton* entfernen = nullptr;
    QPushButton* nachOben = nullptr;
    QPushButton* nachUnten = nullptr;
    QPushButton* berichtKnopf = nullptr;
    QAction* oeffnenAktion = nullptr;
    QAction* speichernAktion = nullptr;
    QAction* speichernUnterAktion = nullptr;
    QAction* rueckgaengig = nullptr;
    QAction* schliessen = nullptr;
    QAction* entfernenTaste = nullptr;
    QMenu* zuletzt = nullptr;
};

// Whether the last run left a recovery copy, without building the window.
bool Wiederherstellbar();
