#pragma once

// The one small window that picks a teacher for repartition services (with each teacher's contribution, used
// hours, remainder and maximum of service hours, filters and a comment on the services' discipline) or
// students in a tree of classes. One window at a time, with its own loop: it ends on validate, cancel, the
// window's deactivation or the application's end.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxbsSkinButton;
class TQxPopupMenu;

struct TLigneListeSelection {
    uint32_t Article = 0; // teacher, student or class
    std::string Nom;      // teacher mode: full name in form 3, 20 characters at most
    uint32_t Couleur = 0; // teacher mode: 0 black, 0xFF red
    int32_t MinutesApport = 0;
    int32_t MinutesUtilisees = 0;
    int32_t MinutesHSMax = 0;
    uint16_t CausesEchec = 0;
    uint8_t Genre = 0; // 0 teacher, 1 student, 2 class
    uint8_t Affichee = 1;
    int32_t Ordre = 0;
    std::string Cle1, Cle2;
};

namespace ModeListeSelection {
constexpr uint8_t Professeurs = 0, Eleves = 1;
}

// The filters of the list, process-wide, all on at the start.
struct TFiltresListeSelection {
    bool Disciplines = true;
    bool Matieres = true;
    bool Libres = true;
    bool ElevesSansClasse = true;
    bool HorsPartition = true;
};
TFiltresListeSelection& FiltresListeSelection();

// The option numbers (1 to 12) the three option columns of the students' tree show, process-wide; 1, 2, 3 at
// the start.
std::array<uint32_t, 3>& OptionsColonnesEleves();
// The names of the columns the students' tree sorts on (keys 1 and 2), kept from one opening to the next; an
// empty name stands for the first, or second, column.
std::array<std::string, 2>& ColonnesTriListeSelection();

// What teacher mode gathers from the chosen repartition services.
struct TServicesChoixProfesseur {
    std::vector<uint32_t> Services;
    std::vector<uint32_t> DisciplinesRequises; // of the services whose ProfDeLaDiscipline is set, sorted
    std::vector<uint32_t> AutresDisciplines;   // of the other services, sorted
    std::vector<uint32_t> Matieres;            // sorted
    bool Propose = false;
};
TServicesChoixProfesseur RassemblerServicesChoixProfesseur(const std::vector<uint32_t>& services, bool propose);
// The rows of teacher mode, in teacher display order (name, case-insensitive); the nameless teacher always.
std::vector<TLigneListeSelection> ConstruireLignesProfesseurs(const TServicesChoixProfesseur& choix,
                                                              const TFiltresListeSelection& filtres);
// The comment above the list: the one discipline's contribution, needs and use; empty unless the services
// name exactly one discipline.
std::string CommentaireChoixProfesseur(const TServicesChoixProfesseur& choix);

class TFicheListeSelection : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheListeSelection(QWidget* parent = nullptr);

    TQxSkinListe* ListeSelection = nullptr;
    QWidget* PanelBouton = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    QLabel* MemoCommentaire = nullptr;
    QWidget* PanelFiltre = nullptr;

    int32_t ResultatModal() const { return FResultat; }
    void Fermer(int32_t resultat);
    // A filter check box in the left column, its click calling `clic` with its state.
    TQxSkinCheckBox* AjouterFiltre(const std::string& cle, bool coche, bool actif, std::function<void(bool)> clic);
    void RetirerFiltres();
    // Sized for the rows and the comment, its top left corner at the point.
    void Dimensionner(int32_t nombreLignes, const std::string& commentaire, QPoint point);
    bool EnBoucle = false;
    bool ModeEleves = false;
    // Rows to show before the list scrolls; 10 without it.
    std::function<int32_t()> LignesVisibles;
    // The routines a fill installs for the list's ghost information and typed search: none gives an empty
    // text and no row (-1).
    std::function<std::string(int32_t colonne, int32_t ligne)> InfoFantome;
    std::function<int32_t(const std::string& texte)> Parseur;
    // The option pop-up of the students' tree, filled for an option column (1 to 3) with the twelve option
    // numbers, the column's own marked; choosing one shows it in the column and sorts again.
    TQxPopupMenu* PopUpSelection = nullptr;
    void RemplirMenuOptions(int32_t colonneOption);
    // Enter moves to the validate button; Up and Down move the selection, never beyond the list's ends.
    void ToucheListe(int& touche);

protected:
    void changeEvent(QEvent* evenement) override;
    void done(int resultat) override;

private:
    int32_t FResultat = 0;
    bool FActivee = false;
    std::vector<TQxSkinCheckBox*> FFiltres;
};

// The window of the last opening; null before the first.
TFicheListeSelection* FicheListeSelection();

struct TOuvertureListeSelection {
    QPoint Point;
    std::string Titre;
    std::string Commentaire;
    bool AfficherSiVide = false;
    // Builds the rows and the columns; answers the number of rows.
    std::function<int32_t(TFicheListeSelection&)> Remplir;
    // Called when the window closes, with its result.
    std::function<void(TFicheListeSelection&, int32_t resultat)> Fermeture;
    // Called instead of showing an empty list.
    std::function<void()> ListeVide;
    // Rows to show before the list scrolls; 10 without it.
    std::function<int32_t()> LignesVisibles;
};
// 1 validated, 2 cancelled (at once without a fill routine).
int32_t OuvrirListeSelection(const TOuvertureListeSelection& ouverture);

// Teacher mode, for the chosen repartition services: the teacher given to them as proposed teacher (locked),
// else as wished teacher; the nameless teacher clears it. True when it was given.
bool ExecuterFicheListeSelection(const std::vector<uint32_t>& servicesRepartition, bool propose);

// Student mode: the rows of the tree of classes, folded, for adding students to a class (genre 2) or a part of
// class (genre 3): the other classes, or the part's class unfolded less the part's students (and, with the
// partition filter, those of every part of its partition) and less those another of whose parts conflicts
// with it; with `sansClasse` and its filter, the students of no class first; without a resource (0), every
// class less the council students. In the councils workgroup a class's council students come first. Sorted
// listed first, by class, then the sort columns.
std::vector<TLigneListeSelection> ConstruireArbreEleves(uint8_t genre, uint32_t ressource, bool sansClasse,
                                                        const TFiltresListeSelection& filtres);
// The keys of the student rows from the sort columns (an empty text sorting last), and the rows sorted.
void CalculerClesListeSelection(std::vector<TLigneListeSelection>& lignes);
void CalculerClesListeSelection(std::vector<TLigneListeSelection>& lignes, const std::array<std::string, 2>& colonnes);
// The text of a column of the students' tree for a student: "Nom", "Prenom", "Opt1" to "Opt3" (the label of
// the option the column shows), "Autre Option" (the student's other options).
std::string TexteColonneListeSelection(uint32_t eleve, const std::string& colonne);
// Student mode, for adding students to a class or a part of class: the students chosen in the tree; none when
// cancelled.
std::vector<uint32_t> ExecuterFicheListeSelection(QPoint point, const std::string& titre, uint8_t genre, uint32_t ressource);

// The students of one class, all listed; none when cancelled or when the class is none.
std::vector<TLigneListeSelection> ConstruireElevesDeClasse(uint32_t classe);
std::vector<uint32_t> ChoisirElevesDeClasse(QPoint point, uint32_t classe);

// Students for new meetings of the selected teachers: the students of no class, then the class (every class
// without one) folded, less the students none of the teachers meets in the session.
std::vector<TLigneListeSelection> ConstruireArbreElevesRencontre(uint32_t classe, const std::vector<uint32_t>& professeurs,
                                                                 uint32_t session);
// The students chosen for new meetings of the main window's selected teachers in the current session; none when
// cancelled or when no student can be offered (then said).
std::vector<uint32_t> ChoisirElevesRencontre(uint32_t classe);

void InscrireFicLstSelection();
