/*
 * Shows the uncovered courses of the selected teachers or classes, with a summary per absence
 * reason for teachers. Entrer sets up the date chooser and calls Actualiser, which goes through
 * Recalculer: the selection is read, FProfesseurs or FClasses is built, and RafraichirLignes
 * copies the unfolded rows into FVisibles. Painting, hints and clicks then go from a list row
 * through FVisibles to a row of the built detail, so FVisibles has to be rebuilt after a fold, a
 * level change or a new computation. The mode and the right to see reasons are read once, at
 * creation, and decide the columns. The period and the display options live outside the object and
 * outlast it.
 */
#include "absences/ui/FicheAssure.h"

#include "absences/TextesCoursNonAssures.h"

#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <span>

namespace fiche_assure {

// Kept outside the object so that FicheAssureActive can answer without an instance; Entrer sets it
// and Sortir clears it.
bool Active = false;
QPointer<TFormAffichageVOK> Instance;

// Tells whether the reason and status columns may appear. Outside consultation mode the answer is
// yes; in consultation mode both the per-teacher absence right and the reason right are needed,
// and a hook that is not installed counts as a refusal.
bool AvecMotifs()
{
    if (!ModeConsultation())
        return true;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    if (!droits)
        return false;
    const DroitsConsultation d = droits();
    return d.AbsencesParProfesseur && d.MotifsAbsence;
}

// Copies the selected elements into a vector, so the caller no longer depends on the list's own
// storage. A null Elements gives an empty vector.
std::vector<uint32_t> Selection(uint8_t genre)
{
    const TListeCardinaux& l = InfosGenre(genre).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

// More than this many resources compute under the wait window.
constexpr size_t SeuilPatience = 10;

// One column: Nom is the internal key, while Titre and Conseil are translation keys for the
// heading and the hint.
struct TColonne {
    const char* Nom;
    const char* Titre;
    const char* Conseil;
};
// The order here is the order on screen. The names are also compared as text in Largeur,
// DessinerCellule and the hint handler, so a renamed column must be renamed there too, accents
// included.
constexpr TColonne ColonnesProfesseurs[] = {
    {"Professeur", "FicAssurTitreColProf", "FicAssurHint1"},   {"Matière", "FicAssurTitreColMatiere", "FicAssurHint2"},
    {"Classe", "FicAssurTitreColClasse", "FicAssurHint3"},     {"Durée", "FicAssurTitreColDuree", "FicAssurHint4"},
    {"Durée pondérée", "FicAssurTitreColD_Pond", "FicAssurHint5"}, {"Date", "FicAssurTitreColDate", "FicAssurHint6"},
    {"Motif", "FicAssurTitreColMotif", "FicAssurHint7"},       {"Statut", "FicAssurTitreColStatut", "FicAssurHint8"},
    {"Remplacant", "FicAssurTitreColRemplacant", "FicAssurHint9"}};
// Unlike the teacher table, this one has "Salle" and no "Durée pondérée"; Disposer relies on that
// difference when it sets the widths.
constexpr TColonne ColonnesClasses[] = {
    {"Classe", "FicAssurTitreColClasse", "FicAssurHint3"},     {"Matière", "FicAssurTitreColMatiere", "FicAssurHint2"},
    {"Professeur", "FicAssurTitreColProf", "FicAssurHint1"},   {"Salle", "FicAssurTitreColSalle", "FicAssurHint10"},
    {"Durée", "FicAssurTitreColDuree", "FicAssurHint4"},       {"Date", "FicAssurTitreColDate", "FicAssurHint6"},
    {"Motif", "FicAssurTitreColMotif", "FicAssurHint7"},       {"Statut", "FicAssurTitreColStatut", "FicAssurHint8"},
    {"Remplacant", "FicAssurTitreColRemplacant", "FicAssurHint9"}};

// Gives a column's width in pixels for the width step s, an index from 0 to 6 that the caller must
// have bounded. "Classe" depends on the mode: with s = 2 it is 55 beside teachers, where it is a
// secondary column, and 67 as the leading column of the class display.
int32_t Largeur(const std::string& nom, bool professeurs, size_t s)
{
    static constexpr int32_t Grand[7] = {43, 47, 67, 107, 127, 147, 177};
    static constexpr int32_t Matiere[7] = {35, 45, 80, 90, 112, 134, 156};
    static constexpr int32_t ClasseProf[7] = {20, 20, 55, 70, 95, 120, 145};
    static constexpr int32_t Salle[7] = {25, 30, 40, 60, 75, 90, 120};
    static constexpr int32_t Duree[7] = {38, 43, 50, 50, 50, 50, 50};
    static constexpr int32_t Date[7] = {70, 90, 100, 125, 120, 120, 120};
    static constexpr int32_t Motif[7] = {68, 73, 88, 138, 148, 158, 158};
    if (nom == "Matière")
        return Matiere[s];
    if (nom == "Classe")
        return professeurs ? ClasseProf[s] : Grand[s];
    if (nom == "Salle")
        return Salle[s];
    if (nom == "Durée" || nom == "Durée pondérée")
        return Duree[s];
    if (nom == "Date")
        return Date[s];
    if (nom == "Motif")
        return Motif[s];
    if (nom == "Statut")
        return 30;
    // Reached by "Professeur" and "Remplacant", and by any name not handled above.
    return Grand[s];
}

} // namespace fiche_assure
namespace fas = fiche_assure;

bool FicheAssureActive() { return fas::Active; }

// Turns the selection of the class list into class or part resources, in the order of the
// selection.
std::vector<TRessourceClasse> ClassesChoisiesNonAssures()
{
    // The class list may show parts beside their classes: each row stands for what it locates.
    std::vector<TRessourceClasse> ressources;
    TypeInfosListe& infos = InfosGenre(GenreAffichage::Classes);
    for (uint32_t element : fas::Selection(GenreAffichage::Classes)) {
        uint32_t premiere = 0, derniere = 0;
        uint8_t premierGenre = 0, dernierGenre = 0;
        // The element itself, taken as a class, is the fallback when the list has no display or
        // the element cannot be located as a class or a part.
        TRessourceClasse r{GenreRessource::Classe, element};
        // The last element located is the one kept: a row showing a part under its class then
        // stands for the part and not for the class.
        if (infos.Affichage && infos.Affichage->LocaliserElement(element, premiere, premierGenre, derniere, dernierGenre) &&
            derniere != 0 && (dernierGenre == GenreRessource::Classe || dernierGenre == GenreRessource::Partie))
            r = {dernierGenre, derniere};
        ressources.push_back(r);
    }
    return ressources;
}

TFicheAssure::TFicheAssure(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fas::Instance);
    Creer();
}

TFicheAssure::~TFicheAssure()
{
    // The registration holds the address of a member, so it must be withdrawn before the member
    // dies, even when the display is destroyed without passing through Sortir.
    RetirerDetailOuvert(&FProfesseurs);
    if (fas::Instance == this)
        fas::Instance = nullptr;
}

// Builds the controls and wires the handlers. The mode and the rights must be known first, because
// the columns, the button hints and the summary's visibility depend on them.
void TFicheAssure::Creer()
{
    const auto& genre = CrochetsDesAffichages().GenreAffichageCourant;
    // Without a hook to tell the current kind, the teacher mode is taken. The value is not read
    // again, so another kind needs a new instance.
    FModeProfesseurs = !genre || genre() != GenreAffichage::Classes;
    FAvecMotifs = fas::AvecMotifs();
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelAssure"));
    FControleHeberge = FPanel;
    FPanelDetail = new TQxSkinPanel(FPanel);
    FPanelDetail->setObjectName(QStringLiteral("PanelCoursNonAssures"));
    FTitreDetail = new TQxSkinPanelTitre(FPanelDetail);
    FPanelDates = new TQxSkinPanel(FPanelDetail);
    FPanelDates->setObjectName(QStringLiteral("PanelDates"));
    FDates = new TFrameChoixDates(FPanelDates);
    FDates->Initialiser();
    // The month entry panel may be absent, hence the test; it is hidden in consultation mode.
    if (FDates->PanelSaisieMois())
        FDates->PanelSaisieMois()->setVisible(!ModeConsultation());
    FListe = new TQxSkinListe(FPanelDetail);
    FListe->setObjectName(QStringLiteral("ListeServicesAbsents"));
    FPanelRecap = new TQxSkinPanel(FPanel);
    FPanelRecap->setObjectName(QStringLiteral("PanelStatsAbsences"));
    FTitreRecap = new TQxSkinPanelTitre(FPanelRecap);
    FRecap = new TQxSkinListe(FPanelRecap);
    FRecap->setObjectName(QStringLiteral("ListeStatsAbsences"));
    DeclarerColonnes();
    DeclarerColonnesRecapitulatif();
    // The summary is about reasons, so it needs both the teacher mode and the right to see them.
    FPanelRecap->setVisible(FModeProfesseurs && FAvecMotifs);

    FListe->SetNombreNiveaux(3);
    const TOptionsCoursNonAssures& o = OptionsCoursNonAssures();
    // The options store levels from 0 to 2 while the list's buttons count from 1 to 3, hence the +
    // 1; ChoisirNiveau does the reverse.
    FListe->SetNiveauCourant((FModeProfesseurs ? o.NiveauDetailProfesseurs : o.NiveauDetailClasses) + 1);
    FListe->OnBoutonNiveauClick = [this](QObject*) { ChoisirNiveau(FListe->NiveauCourant()); };
    FListe->AffecterConseilBoutonNiveau(1, TexteTraduit(FModeProfesseurs ? "FicAssurHintBtnNiv1Prof" : "FicAssurHintBtnNiv1Classe"));
    FListe->AffecterConseilBoutonNiveau(2, TexteTraduit(FModeProfesseurs ? "FicAssurHintBtnNiv2Prof" : "FicAssurHintBtnNiv2Classe"));
    FListe->AffecterConseilBoutonNiveau(3, TexteTraduit("FicAssurHintBtnNiv3ProfClasse"));
    // The key button opens the options dialog and is offered in class mode only.
    FListe->SetAvecBoutonCle(!FModeProfesseurs);
    FListe->OnBoutonCleClick = [this](QObject*) { OuvrirOptions(); };
    // A click may leave no row selected, so the count is tested before the first selected row,
    // numbered from 1, is read.
    FListe->OnClick = [this](QObject*) {
        if (FListe->NombreLignesSelectionnees() > 0)
            CliquerLigne(int32_t(FListe->LigneSelectionnee(1)));
    };
}

// Declares the columns of the current mode and the callbacks that paint them. The names and titles
// are captured by value because the callbacks outlive the loop that creates them.
void TFicheAssure::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    for (const fas::TColonne& c : FModeProfesseurs ? std::span<const fas::TColonne>(fas::ColonnesProfesseurs)
                                                   : std::span<const fas::TColonne>(fas::ColonnesClasses)) {
        const std::string nom = c.Nom;
        // Leaving the columns out altogether, and not just their text, means later code must test
        // that a column exists before it sizes it.
        if (!FAvecMotifs && (nom == "Motif" || nom == "Statut"))
            continue;
        const std::string titre = TraduireCle(c.Titre);
        FListe->AjouterColonne(
            nom, 40,
            [titre](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter, QString::fromStdString(titre));
                }
            },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState etat) {
                DessinerCellule(nom, r, (etat & gdSelected) != 0);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetDefaultRowHeight(19);
    FListe->Liste()->ShowHint = true;
    FListe->Liste()->ShowVokHint = true;
    // Notes the row the list is about to handle. DessinerCellule takes its row from FLigneCourante
    // and not from the paint callback's arguments, so both access events must be set.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = cellule.Y;
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    // The hint repeats the cell's text, except for the durations and the status, which give an
    // empty string. The row comes from the argument here, not from FLigneCourante.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        if (nom == "Durée" || nom == "Durée pondérée" || nom == "Statut")
            return std::string();
        return TexteCellule(nom, int32_t(ligne));
    };
}

// The summary's columns are named "1" to "5", and DessinerRecapitulatif chooses what to draw by
// these names.
void TFicheAssure::DeclarerColonnesRecapitulatif()
{
    FRecap->SupprimerColonnes();
    const fas::TColonne colonnes[] = {{"1", "FicAssurTitreColMotif", "FicAssurLibelleMotif"},
                                      {"2", "FicAssurTitreColStatut", "FicAssurStatutMotif"},
                                      {"3", "FicAssurTitreColDuree", "FicAssurDuree"},
                                      {"4", "FicAssurTitreColD_Pond", "FicAssurDureePonderee"},
                                      {"5", "FicAssurTitreColD_Ens", "FicAssurProfConcernes"}};
    for (const fas::TColonne& c : colonnes) {
        const std::string nom = c.Nom, titre = TraduireCle(c.Titre);
        FRecap->AjouterColonne(
            nom, 40,
            [titre](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter, QString::fromStdString(titre));
                }
            },
            nullptr, [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerRecapitulatif(nom, r); },
            nullptr, TraduireCle(c.Conseil));
    }
    FRecap->Liste()->SetFixedCols(0);
    FRecap->Liste()->SetFixedRows(1);
    FRecap->Liste()->SetDefaultRowHeight(19);
    // Same arrangement as in the detail list: the row is noted in FMotifCourant before its cells
    // are painted.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FMotifCourant = cellule.Y;
        return false;
    };
    FRecap->SurAccederAuPremier = acceder;
    FRecap->SurAvancer = acceder;
}

// ---- Cells ----

std::string TFicheAssure::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    // Row 0 is the heading, so data rows run from 1 to the size of FVisibles; anything outside
    // gives an empty text.
    if (ligne < 1 || size_t(ligne) > FVisibles.size())
        return {};
    // Row 1 is FVisibles[0]. If FVisibles holds 0, 4, 5 because rows 1 to 3 are folded, list row 2
    // reads detail row 4.
    const size_t i = FVisibles[size_t(ligne - 1)];
    return FModeProfesseurs ? TexteCelluleNonAssureProfesseur(FProfesseurs.Lignes()[i], colonne)
                            : TexteCelluleNonAssureClasse(FClasses.Lignes()[i], colonne);
}

// Italics mark the co-teacher rows, which exist in class mode only.
bool TFicheAssure::LigneItalique(int32_t ligne) const
{
    return !FModeProfesseurs && ligne >= 1 && size_t(ligne) <= FVisibles.size() &&
           FClasses.Lignes()[FVisibles[size_t(ligne - 1)]].EstLigneCoEnseignant();
}

// Paints one cell of the row noted in FLigneCourante. RangMatiere and RangCours give the row's
// depth: both 0 for a top row, only RangCours 0 for a subject row, neither 0 for a course row.
void TFicheAssure::DessinerCellule(const std::string& colonne, QRect& rect, bool selection)
{
    QPainter* p = FListe->Liste()->Canvas();
    if (!p || FLigneCourante < 1 || size_t(FLigneCourante) > FVisibles.size())
        return;
    const size_t i = FVisibles[size_t(FLigneCourante - 1)];
    uint32_t rangMatiere = 0, rangCours = 0, motif = 0, cours = 0;
    bool avecMotif = false;
    if (FModeProfesseurs) {
        const auto& l = FProfesseurs.Lignes()[i];
        rangMatiere = l.RangMatiere, rangCours = l.RangCours, motif = l.Motif, cours = l.Cours;
        avecMotif = rangCours != 0;
    } else {
        const auto& l = FClasses.Lignes()[i];
        rangMatiere = l.RangMatiere, rangCours = l.RangCours, motif = l.Motif, cours = l.Cours;
        // A class row without a teacher gets neither reason colour nor status image, even at
        // course level.
        avecMotif = rangCours != 0 && l.Professeur != 0;
    }
    // The painter is the list's own, so the font and pen set below must not leak into the next
    // cells; the restore at the end pairs with this.
    p->save();
    QFont f = p->font();
    // Top and subject rows are grouping rows and are bold; course rows are not.
    f.setBold(rangCours == 0);
    f.setItalic(LigneItalique(FLigneCourante));
    p->setFont(f);
    const std::string premiere = FModeProfesseurs ? "Professeur" : "Classe";
    // Ranks the column by the level it belongs to: 2 for the leading column, 3 for the subject
    // (and the class in teacher mode), 4 for the rest. On a subject row, ranks 2 and 3 therefore
    // get different backgrounds.
    const int32_t classe = colonne == premiere ? 2
                           : (colonne == "Matière" || (FModeProfesseurs && colonne == "Classe")) ? 3
                                                                                                : 4;
    // On a selected row neither the background nor the pen is touched, so the list's own selection
    // colours remain.
    if (!selection) {
        auto couleur = [&](int32_t n) { return QCouleur(TQxSkinListe::CouleurNiveauListe(FListe->Liste(), n, 7)); };
        QColor fond, texte = Qt::black;
        if (rangMatiere == 0)
            fond = couleur(5);
        else if (rangCours == 0) {
            fond = classe < 3 ? couleur(2) : couleur(3);
            if (classe == 2)
                texte = couleur(4);
        } else {
            fond = couleur(2);
            if (classe <= 3)
                texte = couleur(4);
        }
        p->fillRect(rect, fond);
        p->setPen(texte);
    }
    const QString texte = QString::fromStdString(TexteCellule(colonne, FLigneCourante));
    if (colonne == "Motif" && avecMotif) {
        // The square leaves 2 pixels above and below: a cell 19 pixels high gives a side of 15,
        // and the text starts 19 pixels from the left. The lower bound keeps a very flat cell from
        // giving a negative side.
        const int32_t cote = std::max(0, rect.height() - 4);
        p->fillRect(QRect(rect.left() + 2, rect.top() + 2, cote, cote), QCouleur(TColor(CouleurMotifAbsence(motif))));
        p->drawText(rect.adjusted(cote + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
    } else if (colonne == "Statut" && avecMotif) {
        const QImage image = ImageRessource(StatutMotifAbsence(motif) == StatutMotifPersonnel ? "AbsProfMotifPersonnel"
                                                                                              : "AbsProfMotifAdministratif");
        if (!image.isNull())
            p->drawImage(QPoint(rect.left() + std::max(0, (rect.width() - image.width()) / 2), rect.top() + 1), image);
    } else {
        const bool droite = colonne == "Durée" || colonne == "Durée pondérée";
        int32_t gauche = 2;
        // Can be true in class mode only: a course row that has a course but no teacher shows the
        // co-teaching image in the teacher column.
        const bool coEnseigne = cours != 0 && rangCours != 0 && [&] {
            return FModeProfesseurs ? false : FClasses.Lignes()[i].Professeur == 0;
        }();
        if (coEnseigne && colonne == "Professeur") {
            const QImage image = ImageRessource(selection ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            if (!image.isNull()) {
                p->drawImage(QPoint(rect.left() + 3, rect.top() + std::max(0, (rect.height() - image.height()) / 2)), image);
                // The text moves right of the image, 3 pixels before it and 3 after: a 16-pixel
                // image puts the text at 22. If the image is missing, the usual margin of 2 stays.
                gauche = 6 + image.width();
            }
        }
        p->drawText(rect.adjusted(gauche, 0, -3, 0), Qt::AlignVCenter | (droite ? Qt::AlignRight : Qt::AlignLeft), texte);
    }
    p->restore();
}

void TFicheAssure::DessinerRecapitulatif(const std::string& colonne, QRect& rect)
{
    QPainter* p = FRecap->Liste()->Canvas();
    const auto& motifs = FProfesseurs.Motifs();
    // Row 1 is the first reason. The test also covers a repaint that comes while the list still
    // has more rows than there are reasons.
    if (!p || FMotifCourant < 1 || size_t(FMotifCourant) > motifs.size())
        return;
    const TRecapitulatifMotif& m = motifs[size_t(FMotifCourant - 1)];
    p->save();
    if (colonne == "1") {
        const int32_t cote = std::max(0, rect.height() - 4);
        p->fillRect(QRect(rect.left() + 2, rect.top() + 2, cote, cote), QCouleur(TColor(CouleurMotifAbsence(m.Motif))));
        p->drawText(rect.adjusted(cote + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    QString::fromStdString(LibelleMotifAbsence(m.Motif)));
    } else if (colonne == "2") {
        const QImage image = ImageRessource(StatutMotifAbsence(m.Motif) == StatutMotifPersonnel ? "AbsProfMotifPersonnel"
                                                                                                : "AbsProfMotifAdministratif");
        if (!image.isNull())
            p->drawImage(QPoint(rect.left() + std::max(0, (rect.width() - image.width()) / 2), rect.top() + 1), image);
    } else {
        // Column "5" shows how many teachers the reason concerns, while "3" and "4" show the plain
        // and the weighted duration.
        const std::string texte = colonne == "3"   ? TexteDureeNonAssuree(m.Pas)
                                  : colonne == "4" ? TexteDureeNonAssuree(m.PasPonderes)
                                                   : std::to_string(m.Professeurs.size());
        p->drawText(rect.adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(texte));
    }
    p->restore();
}

// ---- Display operations ----

QWidget* TFicheAssure::ControleHeberge() { return FPanel; }

// The layout comes after the base placement because it works from FTailles and the panel's
// rectangle, which this class does not set itself.
void TFicheAssure::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

// Sets column widths and positions from the width step and the panel's size. It is called again
// after each change of rows, so it must stay repeatable.
void TFicheAssure::Disposer()
{
    // A step of 0 means no size has been given yet, so there is nothing to lay out from.
    if (FTailles.EtapeLargeur == 0)
        return;
    // Steps 1 to 7 become indexes 0 to 6, the bounds of the width tables; a step of 9 is treated
    // as 7.
    const size_t s = size_t(std::clamp<int32_t>(FTailles.EtapeLargeur, 1, 7) - 1);
    // The teacher table serves both modes because it names the class columns too, except "Salle",
    // sized just after. The index test skips columns not declared, such as "Durée pondérée" in
    // class mode or "Motif" without the right.
    for (const fas::TColonne& c : fas::ColonnesProfesseurs)
        if (FListe->IndiceColonne(c.Nom) >= 0)
            FListe->AffecterLargeurColonneNommee(c.Nom, fas::Largeur(c.Nom, FModeProfesseurs, s));
    if (FListe->IndiceColonne("Salle") >= 0)
        FListe->AffecterLargeurColonneNommee("Salle", fas::Largeur("Salle", false, s));
    static constexpr int32_t R1[7] = {68, 73, 88, 138, 148, 158, 158}, R2[7] = {40, 50, 60, 60, 60, 60, 60},
                             R34[7] = {62, 72, 72, 80, 84, 88, 92}, R5[7] = {43, 47, 67, 107, 127, 147, 177};
    FRecap->AffecterLargeurColonneNommee("1", R1[s]);
    FRecap->AffecterLargeurColonneNommee("2", R2[s]);
    FRecap->AffecterLargeurColonneNommee("3", R34[s]);
    FRecap->AffecterLargeurColonneNommee("4", R34[s]);
    FRecap->AffecterLargeurColonneNommee("5", R5[s]);
    const QRect r = FPanel->rect();
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while a
    // parent is not yet shown, and the summary would lose its place.
    const bool recap = !FPanelRecap->isHidden();
    const int32_t h = r.height();
    // With the summary, the detail takes two thirds: a height of 900 gives 600 for the detail and
    // 300 for the summary. Dividing first keeps the two parts within the height, as 100 gives 66
    // and 33.
    const int32_t hDetail = recap ? 2 * (h / 3) : h;
    FPanelDetail->setGeometry(0, 0, r.width(), hDetail);
    const int32_t w = std::min(FListe->LargeurNecessaire(), r.width());
    FTitreDetail->setGeometry(0, 0, std::max(w, 400), 22);
    // The title and the dates keep at least 400 pixels, even above a narrower list. The title ends
    // at 22, the dates run from 29 to 57, and the list starts at 60.
    FPanelDates->setGeometry(0, 22 + 7, std::max(w, 400), 28);
    FDates->setGeometry(FPanelDates->rect());
    FListe->setGeometry(0, 60, w, std::max(0, hDetail - 60));
    if (recap) {
        FPanelRecap->setGeometry(0, hDetail, std::min(FRecap->LargeurNecessaire(), r.width()), h / 3);
        const QRect q = FPanelRecap->rect();
        FTitreRecap->setGeometry(0, 5, q.width(), 22);
        FRecap->setGeometry(0, 32, q.width(), std::max(0, q.height() - 22 - 10));
    }
}

// Only the width is asked for, by mode and step; the height is left as the caller set it.
void TFicheAssure::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t Professeurs[7] = {310, 440, 593, 793, 880, 1000, 1150};
    static constexpr int32_t Classes[7] = {310, 350, 600, 830, 930, 1055, 1320};
    const size_t s = size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1);
    largeur = FModeProfesseurs ? Professeurs[s] : Classes[s];
}

void TFicheAssure::Entrer()
{
    fas::Active = true;
    // Registered before the first computation and in teacher mode only. Sortir and the destructor
    // withdraw it in both modes.
    if (FModeProfesseurs)
        InscrireDetailOuvert(&FProfesseurs);
    FTitreDetail->SetCaption(QString::fromStdString(TitreAffichage(std::string(), 0, std::string())));
    FTitreRecap->SetCaption(QString::fromStdString(TraduireCle("FicAssurTitreStat")));
    // A new period is written to the shared dates before the recomputation.
    FDates->SurChangementDates = [this](QObject*, double debut, double fin) {
        DateDebutPeriode() = debut;
        DateFinPeriode() = fin;
        Actualiser(0);
    };
    // The default range is filled in first, then handed on with the period restriction, and
    // finally bounds the chooser together with the limits of the school year.
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    RestreindrePeriodeStatistiques(debut, fin);
    FDates->Configurer(DateDebutPeriode(), DateFinPeriode(), debut, fin, InfosBase().DateDebutAnnee,
                       InfosBase().DateFinAnnee);
    Actualiser(0);
}

void TFicheAssure::Sortir()
{
    RetirerDetailOuvert(&FProfesseurs);
    // The results are dropped on leaving; Entrer computes them again. FVisibles must go with them,
    // as its indexes would point into emptied details.
    FProfesseurs.Vider();
    FClasses.Vider();
    FVisibles.clear();
    fas::Active = false;
}

void TFicheAssure::Actualiser(int32_t)
{
    // Only the heading row is kept during the computation, so no row of the old summary remains.
    // In class mode the summary stays like this.
    FRecap->SetRowCount(1);
    Recalculer();
}

// Reads the selection again, builds the detail of the current mode, then sets the titles and
// refreshes the rows.
void TFicheAssure::Recalculer()
{
    // Selected row numbers refer to the old FVisibles and would mean other rows after the
    // computation.
    FListe->ViderSelection();
    FSousPatience = false;
    if (FModeProfesseurs) {
        const std::vector<uint32_t> professeurs = fas::Selection(GenreAffichage::Professeurs);
        const size_t n = professeurs.size();
        // Captures the selection by reference, so it must have finished running before this block
        // ends; the reason count below is also read from its result.
        const auto remplir = [&] { FProfesseurs.Construire(professeurs); };
        if (n > fas::SeuilPatience) {
            FSousPatience = true;
            ExecuterSousPatience(TraduireCle("FicAssurCalculServices"), remplir);
        } else
            remplir();
        const std::string nom = n == 1 ? NomCompletProfesseur(professeurs[0], 2) : std::string();
        FTitreDetail->SetCaption(QString::fromStdString(
            TitreAffichage(nom, int32_t(n), TraduireCle("WinConstProfesseursMin"))));
        const std::string stat = TraduireCle("FicAssurTitreStat");
        // One teacher gives the name and the statistics title, three give "3", the word for
        // teachers and that title, and none gives the title alone.
        FTitreRecap->SetCaption(QString::fromStdString(
            n == 1  ? Format("%s - %s", {nom, stat})
            : n > 1 ? Format("%d %s - %s", {int32_t(n), TraduireCle("WinConstProfesseursMin"), stat})
                    : stat));
        FRecap->SetRowCount(int32_t(FProfesseurs.Motifs().size()) + 1);
    } else {
        const std::vector<TRessourceClasse> ressources = ClassesChoisiesNonAssures();
        int32_t classes = 0, parties = 0;
        // The conditional chooses which counter to increase: two classes and three parts give
        // classes = 2 and parties = 3.
        for (const TRessourceClasse& r : ressources)
            (r.Genre == GenreRessource::Partie ? parties : classes) += 1;
        const size_t n = ressources.size();
        const auto remplir = [&] { FClasses.Construire(ressources); };
        if (n > fas::SeuilPatience) {
            FSousPatience = true;
            ExecuterSousPatience(TraduireCle("FicAssurCalculServices"), remplir);
        } else
            remplir();
        std::string titre;
        if (n == 1) {
            std::string nom;
            NomRessource(ressources[0].Genre, ressources[0].Ressource, 2, nom, 2);
            titre = TitreAffichage(nom, 1, std::string());
        } else if (n > 1)
            titre = TitreAvecDecompte(GenreAffichage::Classes, ressources[0].Genre, 0, parties, classes, int32_t(n));
        FTitreDetail->SetCaption(QString::fromStdString(titre));
    }
    RafraichirLignes();
    // Done here and not in RafraichirLignes, so folding a row does not itself ask for a return to
    // the top.
    FListe->AffecterPremiereLigneVisible(1);
}

// Brings the list in line with the folding state held by the detail, without computing the courses
// again.
void TFicheAssure::RafraichirLignes()
{
    FVisibles = FModeProfesseurs ? FProfesseurs.LignesVisibles() : FClasses.LignesVisibles();
    FListe->InitialiserLignes(int32_t(FVisibles.size()), 2, 0);
    FListe->Liste()->update();
    FRecap->Liste()->update();
    // The list's width is taken from what it needs, so the layout is redone once the rows are set.
    Disposer();
}

// Applies one of the three unfolding levels to all the detail through AppliquerNiveau; button 3
// becomes level 2.
void TFicheAssure::ChoisirNiveau(int32_t niveau)
{
    const uint8_t n = uint8_t(std::clamp(niveau, 1, 3) - 1);
    const TOptionsCoursNonAssures& o = OptionsCoursNonAssures();
    // Pressing the level already in force does nothing, so rows folded or unfolded one by one keep
    // their state.
    if (n == (FModeProfesseurs ? o.NiveauDetailProfesseurs : o.NiveauDetailClasses))
        return;
    if (FModeProfesseurs)
        FProfesseurs.AppliquerNiveau(n);
    else
        FClasses.AppliquerNiveau(n);
    RafraichirLignes();
}

void TFicheAssure::CliquerLigne(int32_t ligne)
{
    if (ligne < 1 || size_t(ligne) > FVisibles.size())
        return;
    // The detail index is read before the fold, since the rows after the clicked one shift once
    // FVisibles is rebuilt.
    const size_t i = FVisibles[size_t(ligne - 1)];
    if (FModeProfesseurs)
        FProfesseurs.DeplierReplier(i);
    else
        FClasses.DeplierReplier(i);
    RafraichirLignes();
}

void TFicheAssure::AppliquerOptions(bool remplacement, bool permanence, bool coEnseignement)
{
    TOptionsCoursNonAssures& o = OptionsCoursNonAssures();
    o.AfficherRemplacement = remplacement;
    o.AfficherPermanence = permanence;
    o.AfficherCoEnseignement = coEnseignement;
    // The options are all written before this call, so one computation takes in the three changes.
    Actualiser(0);
}

// Lets the user change the three options. They are written only on acceptance, through
// AppliquerOptions, so cancelling changes nothing and costs no computation.
void TFicheAssure::OuvrirOptions()
{
    // The dialog lives on the stack and owns its child controls, so the boxes must be read before
    // this method returns.
    QDialog dialogue(this);
    dialogue.setWindowTitle(QString::fromStdString(TraduireCle("FicAssurConfigurationListe")));
    dialogue.setMinimumWidth(300);
    auto* disposition = new QVBoxLayout(&dialogue);
    const TOptionsCoursNonAssures& o = OptionsCoursNonAssures();
    auto* remplacement = new QCheckBox(QString::fromStdString(TraduireCle("FicAssurAfficherRemplacement")), &dialogue);
    remplacement->setObjectName(QStringLiteral("Remplacement"));
    remplacement->setChecked(o.AfficherRemplacement);
    auto* permanence = new QCheckBox(QString::fromStdString(TraduireCle("FicAssurAfficherPermanance")), &dialogue);
    permanence->setObjectName(QStringLiteral("Permanence"));
    permanence->setChecked(o.AfficherPermanence);
    auto* coEnseignement = new QCheckBox(QString::fromStdString(TraduireCle("FicAssurAfficherCoEnseignement")), &dialogue);
    coEnseignement->setObjectName(QStringLiteral("CoEnseignement"));
    coEnseignement->setChecked(o.AfficherCoEnseignement);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    for (QWidget* w : std::initializer_list<QWidget*>{remplacement, permanence, coEnseignement, boutons})
        disposition->addWidget(w);
    if (dialogue.exec() == QDialog::Accepted)
        AppliquerOptions(remplacement->isChecked(), permanence->isChecked(), coEnseignement->isChecked());
}

void InscrireFicheAssure()
{
    // A factory is registered and not an instance, so the mode and the rights are read when the
    // display is really created.
    InscrireClasseAffichage("TFicheAssure", [] { return std::make_unique<TFicheAssure>(); });
}
