/*
 * Shows the absences of the selected teachers in a list, with a one-row totals list placed under
 * it. FLignes holds the lines, their order and their totals; Actualiser refills it, while a sort
 * or a click on a row changes only how it is displayed. Each of these paths ends in
 * RafraichirListe, which copies the display order into FOrdre and lays both lists out again.
 * Screen rows count from 1 and reach a stored line through FOrdre, in LigneDeRang. The choice to
 * show reasons is made once, in Creer, and sets the columns of both lists.
 */
#include "absences/ui/FicheListeAbsences.h"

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
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>

namespace fiche_liste_absences {

// True between Entrer and Sortir; it is shared by the whole module, not held per window.
bool Affichee = false;
// A QPointer turns null by itself when its window is destroyed, so it does not dangle.
QPointer<TFormAffichageVOK> Instance;

// Reasons shown outside consultation, and in consultation when its rights give them.
bool AvecMotifs()
{
    if (!ModeConsultation())
        return true;
    // The rights come through a hook. While none is installed, consultation mode hides the
    // reasons.
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    if (!droits)
        return false;
    // Both rights are needed: the right to reasons without the one to absences by teacher still
    // gives false.
    const DroitsConsultation d = droits();
    return d.AbsencesParProfesseur && d.MotifsAbsence;
}

std::vector<uint32_t> ProfesseursSelectionnes()
{
    // Copies the selection, so the result does not depend on the shared list afterwards. A null
    // array gives an empty vector.
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

// Nom is the key by which the widths, cell texts, drawing and sort recognise a column, so a rename
// must be made in each of them. The order of the table is the order on screen.
struct TColonne {
    const char* Nom;
    const char* Titre;
    const char* Conseil;
};
constexpr TColonne Colonnes[] = {
    {"NomProfesseur", "FicLsAbsAbsNom", "FicLsAbsHintNomProfesseur"},
    {"Dates", "FicLsAbsAbsDate", "FicLsAbsHintDateAbsence"},
    {"Motif", "FicLsAbsAbsMotif", "FicLsAbsHintMotifAbsence"},
    {"Statut", "FicLsAbsAbsStatut", "FicLsAbsHintStatutMotifAbsence"},
    {"HeuresAdmistratives", "FicLsAbsAbsHeureP", "FicLsAbsHintCoursNonAssuresA"},
    {"HeuresPersonnelles", "FicLsAbsAbsHeureP", "FicLsAbsHintCoursNonAssuresP"},
    {"HeuresTotales", "FicLsAbsAbsHeure", "FicLsAbsHintCoursNonAssures"},
    {"HeuresRemplacees", "FicLsAbsAbsHeureR", "FicLsAbsHintHeuresRemplacement"},
    {"Remplacant", "FicLsAbsAbsRemplace", "FicLsAbsHintNomRemplacant"},
};

// Widths by display size 1 to 7.
int32_t Largeur(const std::string& nom, size_t s)
{
    static constexpr int32_t Nom[7] = {70, 80, 90, 105, 184, 184, 215};
    static constexpr int32_t Dates[7] = {80, 80, 180, 215, 215, 215, 215};
    static constexpr int32_t Motif[7] = {80, 80, 180, 195, 195, 195, 195};
    static constexpr int32_t Statut[7] = {25, 30, 30, 30, 30, 30, 30};
    static constexpr int32_t Heures[7] = {43, 48, 48, 48, 48, 48, 48};
    if (nom == "NomProfesseur" || nom == "Remplacant")
        return Nom[s];
    if (nom == "Dates")
        return Dates[s];
    if (nom == "Motif")
        return Motif[s];
    if (nom == "Statut")
        return Statut[s];
    return Heures[s];
}

void DessinerImage(QPainter& p, const char* nom, QPoint point)
{
    const QImage image = ImageRessource(nom);
    if (!image.isNull())
        p.drawImage(point, image);
}

} // namespace fiche_liste_absences
namespace fla = fiche_liste_absences;

bool ListeAbsencesAffichee() { return fla::Affichee; }

TFicheListeAbsences::TFicheListeAbsences(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fla::Instance);
    Creer();
}

TFicheListeAbsences::~TFicheListeAbsences()
{
    // The window clears the pointer only if it is still the registered one, since a newer window
    // may have taken its place.
    if (fla::Instance == this)
        fla::Instance = nullptr;
}

void TFicheListeAbsences::Creer()
{
    // Must be set before DeclarerColonnes, which picks the columns from it. DessinerTotal reads it
    // later to find the column that carries the label, so changing it alone would put the two out
    // of step.
    FAvecMotifs = fla::AvecMotifs();
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelListeAbsences"));
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitreListeAbsences"));
    FPanelCombo = new TQxSkinPanel(FPanel);
    FPanelCombo->setObjectName(QStringLiteral("PanelCombo"));
    FDates = new TFrameChoixDates(FPanelCombo);
    FDates->Initialiser();
    // The panel for entering a month may be absent, hence the test; it is hidden in consultation
    // mode.
    if (FDates->PanelSaisieMois())
        FDates->PanelSaisieMois()->setVisible(!ModeConsultation());
    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeServicesAbsences"));
    FTotaux = new TQxSkinListe(FPanel);
    FTotaux->setObjectName(QStringLiteral("ListeTotauxAbsences"));
    DeclarerColonnes(FListe, false);
    DeclarerColonnes(FTotaux, true);
    FListe->SetNombreTris(1);
    FListe->AffecterColonneDeTri(1, "NomProfesseur");
    // Installed after the first sort column is set, so that setting cannot run TrierSurColonne
    // while the window is being built.
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { TrierSurColonne(FListe->ColonneDeTri(1)); };
    FListe->OnClick = [this](QObject*) {
        if (FListe->NombreLignesSelectionnees() > 0)
            CliquerLigne(int32_t(FListe->LigneSelectionnee(1)));
    };
    // Scrolling sideways is driven by the totals list: the main list takes the same first visible
    // column, which keeps each total under its own column.
    FTotaux->OnTopLeftChanged = [this](QObject*) {
        FListe->AffecterPremiereColonneVisible(FTotaux->PremiereColonneVisible());
    };
    FTotaux->SetRowCount(1);
}

void TFicheListeAbsences::DeclarerColonnes(TQxSkinListe* liste, bool totaux)
{
    liste->SupprimerColonnes();
    for (const fla::TColonne& c : fla::Colonnes) {
        const std::string nom = c.Nom;
        const bool motifs = nom == "Motif" || nom == "Statut" || nom == "HeuresAdmistratives" || nom == "HeuresPersonnelles";
        // With reasons, only the column of total hours is left out, which gives 8 columns of the
        // 9. Without them, the reason, its status and the hours split by kind go, which leaves 5,
        // total hours included.
        if (FAvecMotifs ? nom == "HeuresTotales" : motifs)
            continue;
        const std::string titre = TraduireCle(c.Titre);
        const char* image = nom == "HeuresAdmistratives" ? "AbsProfMotifAdministratif"
                            : nom == "HeuresPersonnelles" ? "AbsProfMotifPersonnel"
                                                          : nullptr;
        // The width of 40 is provisional; Disposer sets the real one once the display size is
        // known.
        liste->AjouterColonne(
            nom, 40,
            [titre, image](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (!p)
                    return;
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                // A title with a picture is aligned left to leave the middle of the cell to the
                // picture.
                if (image) {
                    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(titre));
                    fla::DessinerImage(*p, image, QPoint(r.center().x(), r.top() + 1));
                } else
                    p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter, QString::fromStdString(titre));
            },
            nullptr,
            [this, nom, totaux](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState etat) {
                // Both lists share this declaration, and the flag captured here decides which
                // drawing method is used.
                if (totaux)
                    DessinerTotal(nom, r);
                else
                    DessinerCellule(nom, r, (etat & gdSelected) != 0);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    liste->Liste()->SetFixedCols(0);
    // The totals list is its one row: the titles are the main list's.
    liste->Liste()->SetFixedRows(totaux ? 0 : 1);
    liste->Liste()->ShowHint = true;
    liste->Liste()->ShowVokHint = true;
    if (totaux)
        return;
    // Notes the row about to be drawn. DessinerCellule relies on FLigneCourante because the
    // drawing routine above does not use the row it receives.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = cellule.Y;
        return false;
    };
    liste->SurAccederAuPremier = acceder;
    liste->SurAvancer = acceder;
    // Also gives the column's name back through its reference parameter. An empty text is returned
    // for a row without a line and for the status and hours columns; a column not tested here,
    // such as the teacher's, gives the name of the absent person.
    liste->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        const TLigneListeAbsences* l = LigneDeRang(int32_t(ligne));
        if (!l)
            return std::string();
        if (nom == "Dates")
            return TexteDatesLigneAbsence(*l);
        if (nom == "Motif")
            return LibelleMotifAbsence(l->Motif);
        if (nom == "Remplacant")
            return TexteRemplacantLigne(*l);
        if (nom == "Statut" || nom.rfind("Heures", 0) == 0)
            return std::string();
        return l->NomAbsent;
    };
    liste->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const TLigneListeAbsences* l = LigneDeRang(ligne);
        return l ? TexteDatesLigneAbsence(*l) : std::string();
    };
}

const TLigneListeAbsences* TFicheListeAbsences::LigneDeRang(int32_t ligne) const
{
    // Row 0 is the title row, and a row beyond the order or the displayed lines gives null, which
    // callers must test. Row 3 reads FOrdre[2], the index of the line in FLignes. The pointer aims
    // into that storage, so it must not be kept across a refill.
    if (ligne < 1 || size_t(ligne) > FOrdre.size() || size_t(ligne) > FLignes.NombreLignesAffichees())
        return nullptr;
    return &FLignes.Lignes()[FOrdre[size_t(ligne - 1)]];
}

std::string TFicheListeAbsences::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    // The result is empty for a row without a line, and for what is drawn as a picture: the
    // status, and the substitute of a row that can unfold.
    const TLigneListeAbsences* l = LigneDeRang(ligne);
    if (!l)
        return {};
    if (colonne == "NomProfesseur")
        return l->NomAbsent;
    if (colonne == "Dates")
        return TexteDatesLigneAbsence(*l);
    if (colonne == "Motif")
        return LibelleMotifAbsence(l->Motif);
    if (colonne == "HeuresAdmistratives")
        return TexteDureeOuTiret(l->PlacesAdministratives);
    if (colonne == "HeuresPersonnelles")
        return TexteDureeOuTiret(l->PlacesPersonnelles);
    if (colonne == "HeuresTotales")
        return TexteDureeOuTiret(l->PlacesAdministratives + l->PlacesPersonnelles);
    if (colonne == "HeuresRemplacees")
        return TexteDureeOuTiret(l->PlacesRemplacees);
    if (colonne == "Remplacant" && !l->Deployable)
        return TexteRemplacantLigne(*l);
    return {};
}

void TFicheListeAbsences::DessinerCellule(const std::string& colonne, QRect& rect, bool selection)
{
    QPainter* p = FListe->Liste()->Canvas();
    const TLigneListeAbsences* l = LigneDeRang(FLigneCourante);
    if (!p || !l)
        return;
    p->save();
    QFont f = p->font();
    // Course rows are in normal weight and the rows above that level in bold.
    f.setBold(!l->LigneCours);
    p->setFont(f);
    // On a course row these three columns are filled with the list's background even when the row
    // is selected, so the selection shows only in the other columns.
    const bool garderFond = l->LigneCours && (colonne == "NomProfesseur" || colonne == "Motif" || colonne == "Statut");
    if (!selection || garderFond) {
        const TColor fond = l->LigneCours ? TQxSkinListe::CouleurFondListe(FListe->Liste())
                                          : TQxSkinListe::CouleurNiveauListe(FListe->Liste(), 3, 4);
        p->fillRect(rect, QCouleur(fond));
    }
    if (l->LigneCours && (colonne == "NomProfesseur" || colonne == "Motif"))
        p->setPen(Qt::darkGray);
    const QString texte = QString::fromStdString(TexteCellule(colonne, FLigneCourante));
    if (colonne == "Motif") {
        // The side of the colour square follows the row height: a height of 18 gives 14, with a
        // margin of 2 around it, and the text starts 18 pixels from the left edge.
        const int32_t cote = std::max(0, rect.height() - 4);
        p->fillRect(QRect(rect.left() + 2, rect.top() + 2, cote, cote), QCouleur(TColor(CouleurMotifAbsence(l->Motif))));
        p->drawText(rect.adjusted(cote + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
    } else if (colonne == "Statut") {
        // Centres the picture, counted as 16 pixels wide, in at most the first 18 pixels of the
        // cell. A column of 30 gives an offset of (18 - 16) / 2 = 1, and one narrower than 16
        // gives 0, not a negative value.
        fla::DessinerImage(*p, StatutMotifAbsence(l->Motif) != 0 ? "AbsProfMotifPersonnel" : "AbsProfMotifAdministratif",
                           QPoint(rect.left() + std::max(0, (std::min(18, rect.width()) - 16) / 2), rect.top() + 1));
    } else if (colonne == "Remplacant" && l->Deployable) {
        const QImage image = ImageRessource(selection ? "DeployerPourLigneSelection" : "DeployerPourLigne");
        if (!image.isNull())
            p->drawImage(rect.center(), image);
        else // without the picture, a sign that tells folded from unfolded
            p->drawText(rect, Qt::AlignCenter, l->Deployee ? QStringLiteral("−") : QStringLiteral("+"));
    } else {
        // The columns whose name starts with "Heures" are aligned right, the others left.
        const bool droite = colonne.rfind("Heures", 0) == 0;
        p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | (droite ? Qt::AlignRight : Qt::AlignLeft), texte);
        // The co-teaching mark sits at the right edge, centred in height, and is drawn after the
        // name, so it covers the end of a long one.
        if (colonne == "NomProfesseur" && l->LigneCours && l->CoursCoEnseigne) {
            const QImage image = ImageRessource(selection ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
            if (!image.isNull())
                p->drawImage(QPoint(rect.right() - 2 - image.width(),
                                    rect.top() + std::max(0, (rect.height() - image.height()) / 2)),
                             image);
        }
    }
    p->restore();
}

void TFicheListeAbsences::DessinerTotal(const std::string& colonne, QRect& rect)
{
    QPainter* p = FTotaux->Liste()->Canvas();
    if (!p)
        return;
    p->save();
    p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(FTotaux->Liste(), 0, 4)));
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::white);
    // The third declared column, which differs with the reasons: it is the one that draws the
    // label.
    const char* dernier = FAvecMotifs ? "Motif" : "HeuresTotales";
    std::string texte;
    if (colonne == dernier) {
        // The label spans the name, dates and that column: drawn over the three, from the first.
        const int32_t gauche = FTotaux->AbscisseColonne("NomProfesseur") - FTotaux->AbscisseColonne(colonne);
        // The offset is negative when the name column lies to the left. With the name at 0 and
        // this column at 170 and 80 wide, it is -170, and the rectangle starts at 0 with a width
        // of 249, since right() is the last pixel inside.
        const QRect r(rect.left() + gauche, rect.top(), rect.right() - (rect.left() + gauche), rect.height());
        p->fillRect(r, QCouleur(TQxSkinListe::CouleurNiveauListe(FTotaux->Liste(), 0, 4)));
        // Keeps a long label inside the three columns. The clip lasts until the painter is
        // restored at the end.
        p->setClipRect(r);
        p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight,
                    QString::fromStdString(TraduireCle("FicLsAbsTotaux") + " " +
                                           TexteDuree(FLignes.TotalAdministratif() + FLignes.TotalPersonnel())));
    } else if (colonne == "HeuresAdmistratives")
        texte = TexteDuree(FLignes.TotalAdministratif());
    else if (colonne == "HeuresPersonnelles")
        texte = TexteDuree(FLignes.TotalPersonnel());
    else if (colonne == "HeuresRemplacees")
        texte = TexteDuree(FLignes.TotalRemplace());
    // The text is still empty for the name, dates and substitute columns, which get only the
    // background, and for the label's column, which has already drawn its own text.
    if (!texte.empty())
        p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(texte));
    p->restore();
}

// ---- Display operations ----

QWidget* TFicheListeAbsences::ControleHeberge() { return FPanel; }

void TFicheListeAbsences::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheListeAbsences::Disposer()
{
    // A step of 0 means that no display size has been given yet, so there is nothing to base the
    // widths on. RafraichirListe can get here in that state.
    if (FTailles.EtapeLargeur == 0)
        return;
    const size_t s = size_t(std::clamp<int32_t>(FTailles.EtapeLargeur, 1, 7) - 1);
    // The same widths go to both lists, so that totals stay aligned with their columns. The index
    // test skips the columns left out when the lists were declared.
    for (TQxSkinListe* l : {FListe, FTotaux})
        for (const fla::TColonne& c : fla::Colonnes)
            if (l->IndiceColonne(c.Nom) >= 0)
                l->AffecterLargeurColonneNommee(c.Nom, fla::Largeur(c.Nom, s));
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 3, r.width(), 24);
    FPanelCombo->setGeometry(0, 30, r.width(), 32);
    FDates->setGeometry(FPanelCombo->rect());
    const int32_t t = 30 + 32 + 8;
    // Must come after the widths are set, because the width the list needs depends on them.
    const int32_t w = std::min(FListe->LargeurNecessaire(), r.width());
    const int32_t ht = FTotaux->HauteurNecessaire();
    // The main list takes the height it needs, up to what remains. In a panel 500 high with totals
    // of 20, it has at most 500 - 20 - 70 = 410. The totals follow directly under it and so move
    // up when the list is short.
    const int32_t hm = std::max(0, std::min(FListe->HauteurNecessaire(), r.height() - ht - t));
    FListe->setGeometry(0, t, w, hm);
    FTotaux->setGeometry(0, t + hm, w, ht);
}

// Only the width is answered; the height parameter is left as received. A width step outside 1 to
// 7 is brought back to the nearest end, so step 0 gives 345.
void TFicheListeAbsences::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t Largeurs[7] = {345, 465, 685, 805, 880, 1000, 1150};
    largeur = Largeurs[std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1];
}

void TFicheListeAbsences::Entrer()
{
    fla::Affichee = true;
    // A provisional title without a name; Remplir replaces it once the number of teachers is
    // known.
    FTitre->SetCaption(QString::fromStdString(TitreAffichage(std::string(), 1, std::string())));
    FDates->SurChangementDates = [this](QObject*, double debut, double fin) { PeriodeChangee(debut, fin); };
    InitialiserPeriode();
    Actualiser(0);
}

void TFicheListeAbsences::Sortir() { fla::Affichee = false; }

// The lines are filled under the wait message, then shown. The order matters, as RafraichirListe
// copies the display order that Remplir has just produced. The argument is not used.
void TFicheListeAbsences::Actualiser(int32_t)
{
    ExecuterSousPatienceAvecDonnee(TraduireCle("FicLsAbsPatientez"), [this] { Remplir(); });
    RafraichirListe();
}

void TFicheListeAbsences::InitialiserPeriode()
{
    double debut = 0, fin = 0;
    // The default range goes through the statistics restriction before the date frame receives it,
    // along with the current period and the limits of the school year.
    PlageDatesParDefaut(debut, fin);
    RestreindrePeriodeStatistiques(debut, fin);
    FDates->Configurer(DateDebutPeriode(), DateFinPeriode(), debut, fin, InfosBase().DateDebutAnnee,
                       InfosBase().DateFinAnnee);
}

void TFicheListeAbsences::PeriodeChangee(double debut, double fin)
{
    // These calls return references to a period held outside the window. It is stored before the
    // refill, so that the new lines are built with the new dates already in place.
    DateDebutPeriode() = debut;
    DateFinPeriode() = fin;
    Actualiser(0);
}

void TFicheListeAbsences::Remplir()
{
    const std::vector<uint32_t> professeurs = fla::ProfesseursSelectionnes();
    FLignes.Remplir(professeurs);
    // When the list's sort column is not accepted, the lines are sorted on the column whose index
    // they keep.
    if (!FLignes.Trier(FListe->ColonneDeTri(1)))
        FLignes.Trier(NomsColonnesListeAbsences()[size_t(FLignes.IndexTri())]);
    // A name is looked up only when exactly one teacher is selected; with none or several, the
    // title gets an empty name and the count.
    const std::string nom = professeurs.size() == 1 ? NomCompletProfesseur(professeurs[0], 2) : std::string();
    FTitre->SetCaption(QString::fromStdString(
        TitreAffichage(nom, int32_t(professeurs.size()), TraduireCle("WinConstProfesseursMin"))));
}

void TFicheListeAbsences::RafraichirListe()
{
    // FOrdre is a copy, so it has to be taken again after each fill, sort, fold or unfold; with an
    // old copy, screen rows would lead to the wrong lines.
    FOrdre = FLignes.Affichage();
    FListe->InitialiserLignes(int32_t(FLignes.NombreLignesAffichees()), 2, 0);
    FTotaux->update();
    FTotaux->Liste()->update();
    FListe->Liste()->update();
    // The heights depend on the number of rows, which has just changed.
    Disposer();
}

void TFicheListeAbsences::CliquerLigne(int32_t ligne)
{
    // Ignores a click on the title row or beyond the lines. The rank passed on counts from 0, so
    // row 1 becomes 0.
    if (!LigneDeRang(ligne))
        return;
    FLignes.DeplierReplier(size_t(ligne - 1));
    RafraichirListe();
}

void TFicheListeAbsences::TrierSurColonne(const std::string& colonne)
{
    const TLigneListeAbsences* avant = FListe->NombreLignesSelectionnees() > 0
                                           ? LigneDeRang(int32_t(FListe->LigneSelectionnee(1)))
                                           : nullptr;
    // Remembers the selected line by its place in storage, because its screen row changes with the
    // sort. This relies on Trier changing the display order and leaving the stored lines where
    // they are. SIZE_MAX stands for no selection.
    const size_t garde = avant ? size_t(avant - FLignes.Lignes().data()) : SIZE_MAX;
    FListe->ViderSelection();
    // When the column is refused, the sort mark goes back to the column the lines are really
    // sorted on.
    if (!FLignes.Trier(colonne))
        FListe->AffecterColonneDeTri(1, NomsColonnesListeAbsences()[size_t(FLignes.IndexTri())]);
    RafraichirListe();
    if (garde != SIZE_MAX) {
        // Finds the remembered line in the new order: storage index 7 found at position 2 selects
        // row 3. If it is not there, the selection stays empty.
        const auto it = std::find(FOrdre.begin(), FOrdre.end(), garde);
        if (it != FOrdre.end())
            FListe->SelectionnerLigne(uint32_t(it - FOrdre.begin() + 1));
    }
}

void InscrireFicheListeAbsences()
{
    InscrireClasseAffichage("TFicheListeAbsences", [] { return std::make_unique<TFicheListeAbsences>(); });
}
