#pragma once

#include "shell/MiseAJour.h"

#include <QtCore/QUrl>
#include <QtWidgets/QDialog>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

// The window of the check for a newer version. It shows itself while the update server's listing is read
// ('0'), then tells of a newer version ('1' at start, '3' on demand) or that the program is up to date ('2',
// on demand only). It never downloads nor starts an installer: a new version comes as a new package.
class TEcranMaj : public QDialog {
    Q_OBJECT

public:
    static constexpr int Largeur = 500;
    static constexpr int HauteurRecherche = 64;
    static constexpr int HauteurDisponible = 240;
    static constexpr int HauteurDisponibleSurDemande = 187;
    static constexpr int HauteurAJour = 126;
    // Lines the journal keeps; past them the oldest are dropped by this many.
    static constexpr size_t LignesJournal = 200;
    static constexpr size_t LignesRetirees = 50;

    TEcranMaj(QWidget* owner, std::string produit, std::string langue, int64_t codeProgramme,
              std::string pageAmeliorations);

    QLabel* AffVersion = nullptr;
    QLabel* AffDateMaj = nullptr;
    QLabel* LienHypertexte = nullptr;
    QCheckBox* AlerteMaj = nullptr;
    QPushButton* Button1;
    QLabel* Label4;

    // The texts, places and controls of a state.
    void FixerEtat(char etat);
    char Etat() const { return FEtat; }
    // The archive found, whose version and date states '1' and '3' tell.
    void FixerArchive(const TMeilleureArchive& archive) { FArchive = archive; }

    // The client's messages, kept for a look in a debugger, never shown.
    void AjouterAuJournal(const std::string& ligne);
    const std::deque<std::string>& Journal() const { return FJournal; }

    // The maker's page of this version's improvements, in the user's language; empty without a page set.
    QUrl AdresseAmeliorations() const;
    // Opens that page (the desktop's browser; a test's).
    std::function<bool(const QUrl&)> OuvrirUrl;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void AlerteMajMouseUp();

    std::string FProduit;
    std::string FLangue;
    std::string FPage;
    TMeilleureArchive FArchive;
    std::deque<std::string> FJournal;
    char FEtat = '0';
};

// The session value that asks for the check at each start: "1" yes, a space no, missing no.
inline constexpr const char* ValeurMajAutomatique = "MAJ Automatique";

// The check for a newer version of a product, at start (`automatique`: only when the user asked for it, and
// silent when nothing is newer) or on demand. With no update server set it does nothing. Without a listing
// from either server the user is told and the program goes on. Never asks the program to stop: nothing is
// installed from here.
void VerifierMiseAJour(bool automatique, const std::string& produit, const std::string& langue, int32_t majeur,
                       int32_t mineur, int32_t release, int32_t build);
// The same for this program, in French.
void VerifierMiseAJourDuProgramme(bool automatique);

// The update command of the File and start menus (greyed with no server set).
void InscrireMiseAJour();
