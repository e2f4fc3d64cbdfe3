/*
 * Lists the meetings of the selected teachers or students with their wishes, and lets the user
 * change a wish by clicking a level column or, for many meetings at once, the pencil row of the
 * titles. Actualiser declares the columns for the current kind of display and then either shows a
 * message or calls Afficher, which fills and sorts the shared meeting rows, restores the selection
 * and ends with widths and layout. Edits go through the meeting routines and come back through
 * Afficher or RafraichirDesideratas before the other displays are refreshed. The rows, the sort
 * names and the selection live outside the form, so Entrer and Sortir must frame its period of
 * activity.
 */
#include "meetings/ui/FicheAffDesideratasRencontre.h"

#include "controls/waits/Patience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/CadreTables.h"
#include "forecast/ui/ChoixEntreDeuxOptions.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/FicheAffichageListeRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <span>

namespace fiche_desideratas_rencontre {

namespace C = ColonneRencontre;
namespace G = GenreAffichageRencontres;

// Falls back to null by itself when the form is destroyed, so the lookups below need no explicit
// reset.
QPointer<TFormAffichageVOK> Instance;
// True between Entrer and Sortir: a form can exist without being the display in use.
bool Actif = false;
// The message box's kind of a question.
constexpr uint8_t GenreConfirmation = 1;

// The order here is the order on screen. Columns that share a group title (Responsable and
// VoeuEleve, NomProfesseur and VoeuProfesseur, the first three levels) must stay side by side,
// because DessinerTitre adds up their widths as neighbours.
constexpr uint8_t ColonnesProfesseurs[] = {C::NomProfesseur, C::Classe,         C::NomEleve,     C::Responsable,
                                           C::VoeuEleve,     C::Matiere,        C::Duree,        C::VoeuFacultatif,
                                           C::VoeuSouhaite,  C::VoeuIndispensable, C::VoeuPasRencontre};
constexpr uint8_t ColonnesEleves[] = {C::NomEleve,       C::Responsable,  C::NomProfesseur,     C::VoeuProfesseur, C::Matiere,
                                      C::VoeuFacultatif, C::VoeuSouhaite, C::VoeuIndispensable, C::VoeuPasRencontre};

// Relies on the four level columns having consecutive codes in the order of the wishes. NiveauDe
// then gives the wish by subtraction, 0 for VoeuFacultatif to 3 for VoeuPasRencontre, and has
// meaning for those columns alone.
bool EstNiveau(uint8_t c) { return c >= C::VoeuFacultatif && c <= C::VoeuPasRencontre; }
uint8_t NiveauDe(uint8_t c) { return uint8_t(c - C::VoeuFacultatif); }

// Turns a width class of 1 to 7 into an index of 0 to 6. Values outside are brought to the nearest
// end, 0 to index 0 and 9 to index 6, so the tables are not read out of bounds.
int32_t Indice(uint8_t classe) { return std::clamp<int32_t>(classe, 1, 7) - 1; }

using L7 = std::array<int32_t, 7>;

// The widths of a column by width class, for the display and whether several resources are selected.
L7 LargeursColonne(uint8_t c, bool professeurs, bool plusieurs)
{
    if (c == C::Classe)
        return {35, 35, 52, 55, 55, 55, 60};
    if (c == C::VoeuEleve || c == C::VoeuProfesseur)
        return {25, 25, 38, 38, 38, 38, 40};
    if (c == C::Duree)
        return {35, 35, 48, 50, 50, 50, 50};
    // Level columns are narrower when several resources are shown, as the name columns then take
    // part of the width; TitreCellule shortens the titles on the same condition.
    if (EstNiveau(c))
        return plusieurs ? L7{25, 25, 38, 38, 38, 38, 40} : L7{30, 50, 72, 80, 72, 72, 79};
    // Three cases: the first table for several resources of either kind, the second for a single
    // student, the last for a single teacher.
    if (c == C::Matiere)
        return plusieurs || !professeurs ? (professeurs || plusieurs ? L7{30, 50, 60, 120, 120, 150, 225}
                                                                     : L7{30, 50, 80, 120, 120, 155, 225})
                                         : L7{30, 50, 60, 95, 117, 140, 161};
    // What remains from here on is the name columns, the other columns having returned above.
    if (professeurs)
        return plusieurs ? L7{55, 58, 87, 105, 128, 144, 210} : L7{55, 58, 65, 95, 128, 150, 250};
    // With a single student AjusterColonnes hides NomEleve and Responsable, so the teacher's name
    // is the one name column left and gets their room.
    if (!plusieurs)
        return {80, 100, 140, 160, 160, 190, 250};
    return c == C::Responsable ? L7{55, 58, 97, 105, 105, 128, 174} : L7{55, 58, 87, 105, 128, 144, 210};
}

const char* CleTitre(uint8_t c, bool professeurs)
{
    switch (c) {
    case C::NomProfesseur:
        return "FicAffDesideratasRencontreProfesseur";
    case C::Classe:
        return "FicAffDesideratasRencontreClasse";
    case C::NomEleve:
        return "FicAffDesideratasRencontreEleve";
    case C::Matiere:
        return "FicAffDesideratasRencontreMatiere";
    case C::Duree:
        return "FicAffDesideratasRencontreDuree";
    case C::Responsable:
        return professeurs ? "FicAffDesideratasRencontreNom" : "FicAffDesideratasRencontreResponsables";
    default:
        return "";
    }
}

// A title over columns: its text, its rows, the columns it spans, its background (or none) and whether it is
// the pencil of the quick entry.
struct TTitre {
    // Rows are counted from 0 and Derniere is included, so equal values mean one row. The value
    // 0xFFFFFFFF in Fond stands for no background of its own.
    std::string Texte;
    int32_t Premiere = 0;
    int32_t Derniere = 0;
    std::vector<uint8_t> Colonnes;
    uint32_t Fond = 0xFFFFFFFFu;
    bool Crayon = false;
};

// The pair of a guardian's or teacher's name and its wish, under one group title.
bool DansGroupe(uint8_t c, bool professeurs)
{
    return professeurs ? c == C::Responsable || c == C::VoeuEleve : c == C::NomProfesseur || c == C::VoeuProfesseur;
}

// Gives the title that covers a cell, not just the cell's own text: cells under one spanning title
// get the same text, rows and columns, and the caller works out its part. With three title rows,
// Matiere gives rows 0 to 2 whichever row is asked.
TTitre TitreCellule(uint8_t c, int32_t ligne, bool professeurs, bool plusieurs, int32_t lignes)
{
    TTitre t;
    t.Premiere = t.Derniere = ligne;
    t.Colonnes = {c};
    const int32_t derniere = lignes - 1;
    if (EstNiveau(c)) {
        // Row 2 exists when editing is allowed, and holds the pencil under each level.
        if (ligne == 2) {
            t.Crayon = true;
            return t;
        }
        const uint8_t niveau = NiveauDe(c);
        // This level stands outside the group title of the other three, so its own title takes
        // both rows above the pencil, in two lines of text.
        if (c == C::VoeuPasRencontre) {
            t.Premiere = 0;
            t.Derniere = std::min(1, derniere);
            t.Texte = TraduireCle(plusieurs ? "FicAffDesideratasRencontrePas" : "FicAffDesideratasRencontrePasDe") +
                      "\n" + TraduireCle(plusieurs ? "FicAffDesideratasRencontreRenc" : "FicAffDesideratasRencontreRencontre");
            t.Fond = CouleurVoeu(niveau);
            return t;
        }
        // The first row joins the three levels that do lead to a meeting; their own names follow
        // on row 1.
        if (ligne == 0) {
            t.Texte = TraduireCle("FicAffDesideratasRencontreRencontre");
            t.Colonnes = {C::VoeuFacultatif, C::VoeuSouhaite, C::VoeuIndispensable};
            return t;
        }
        static constexpr const char* Longs[3] = {"FicAffDesideratasRencontreFacultative",
                                                 "FicAffDesideratasRencontreSouhaitee",
                                                 "FicAffDesideratasRencontreIndispensable"};
        static constexpr const char* Courts[3] = {"FicAffDesideratasRencontreFac", "FicAffDesideratasRencontreSou",
                                                  "FicAffDesideratasRencontreInd"};
        t.Texte = TraduireCle((plusieurs ? Courts : Longs)[niveau]);
        t.Fond = CouleurVoeu(niveau);
        return t;
    }
    if (DansGroupe(c, professeurs)) {
        if (ligne == 0) {
            t.Texte = TraduireCle(professeurs ? "FicAffDesideratasRencontreResponsables" : "FicAffDesideratasRencontreProfesseur");
            t.Colonnes = professeurs ? std::vector<uint8_t>{C::Responsable, C::VoeuEleve}
                                     : std::vector<uint8_t>{C::NomProfesseur, C::VoeuProfesseur};
            return t;
        }
        // On the second row alone: across the quick entry's row its text would meet the line between them.
        t.Premiere = t.Derniere = 1;
        // The quick entry's row gives an empty title without columns. DessinerTitre paints such a
        // cell plain and returns before it looks for the column in the list.
        if (ligne != 1)
            return {};
        const bool nom = c == C::Responsable || c == C::NomProfesseur;
        t.Texte = TraduireCle(nom ? "FicAffDesideratasRencontreNom" : "FicAffDesideratasRencontreDesiderata");
        return t;
    }
    // Columns outside the groups have one title over all the title rows.
    t.Premiere = 0;
    t.Derniere = derniere;
    t.Texte = TraduireCle(CleTitre(c, professeurs));
    return t;
}

// Joins the names with the translated linking word. Zero entries are skipped and the word is added
// only after a first name, so {0, r} gives the name of r alone and two zeros give an empty text.
std::string NomsResponsables(const std::vector<uint32_t>& responsables)
{
    std::string nom;
    for (uint32_t r : responsables)
        if (r != 0)
            nom += (nom.empty() ? "" : " " + TraduireCle("FicAffListeRencontreEtDe") + " ") + CiviliteEtNomResponsable(r);
    return nom;
}

} // namespace fiche_desideratas_rencontre
namespace fdr = fiche_desideratas_rencontre;

TFicheAffDesideratasRencontre* FicheAffDesideratasRencontre()
{
    // The cast yields null when there is no instance, so callers test the result.
    return qobject_cast<TFicheAffDesideratasRencontre*>(fdr::Instance.data());
}

bool DesideratasRencontresActif() { return fdr::Actif && FicheAffDesideratasRencontre() != nullptr; }

// The form's full width per width class, apart from the column widths: class 4 reads index 3, 780
// for teachers and 680 for students.
int32_t LargeurNecessaireDesideratasRencontre(uint8_t classe, bool professeurs)
{
    static constexpr fdr::L7 Professeurs{425, 545, 665, 780, 850, 910, 1231};
    static constexpr fdr::L7 Eleves{345, 465, 580, 680, 750, 830, 1155};
    return (professeurs ? Professeurs : Eleves)[size_t(fdr::Indice(classe))];
}

TFicheAffDesideratasRencontre::TFicheAffDesideratasRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fdr::Instance);
    setObjectName(QStringLiteral("FicheAffDesideratasRencontre"));
    PanelDesideratas = new TQxSkinPanel(this);
    PanelDesideratas->setObjectName(QStringLiteral("PanelDesideratas"));
    FControleHeberge = PanelDesideratas;
    LabelMessage = new QLabel(PanelDesideratas);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelTitreDesiderata = new TQxSkinPanelTitre(PanelDesideratas);
    PanelTitreDesiderata->setObjectName(QStringLiteral("PanelTitreDesiderata"));
    PanelTitreDesiderata->SetCaption(QString::fromStdString(TraduireCle("FicAffDesideratasRencontreTitre")));
    PanelFenetreDesiderata = new QWidget(PanelDesideratas);
    PanelFenetreDesiderata->setObjectName(QStringLiteral("PanelFenetreDesiderata"));
    PanelProfesseurPrincipal = new QWidget(PanelFenetreDesiderata);
    PanelProfesseurPrincipal->setObjectName(QStringLiteral("PanelProfesseurPrincipal"));
    LabelProfPrincipal = new QLabel(PanelProfesseurPrincipal);
    LabelProfPrincipal->setObjectName(QStringLiteral("LabelProfPrincipal"));
    PanelBoutonBas = new QWidget(PanelFenetreDesiderata);
    PanelBoutonBas->setObjectName(QStringLiteral("PanelBoutonBas"));
    BtnAjouterRencontre = new TQxbsSkinButton(PanelBoutonBas);
    BtnAjouterRencontre->setObjectName(QStringLiteral("BtnAjouterRencontre"));
    BtnAjouterRencontre->SetCaption(QString::fromStdString(TraduireCle("FicAffDesideratasRencontreCreerNouvelle")));
    BtnAjouterRencontre->setEnabled(!cadre::ModeConsultation());
    BtnAjouterRencontre->OnClick = [](QObject*) { CreerNouvellesRencontres(); };
    ListeDesiderata = new TQxSkinListe(PanelFenetreDesiderata);
    ListeDesiderata->setObjectName(QStringLiteral("ListeDesiderata"));
    FImageCrayon = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Bitmap, "crayon"));

    TVokStringList& l = *ListeDesiderata->Liste();
    l.SetDefaultRowHeight(19);
    ListeDesiderata->SetNombreTris(1);
    // Both moves are answered with false. The second handler is a copy of the first, so the
    // assignments must keep this order.
    ListeDesiderata->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeDesiderata->SurAvancer = ListeDesiderata->SurAccederAuPremier;
    ListeDesiderata->SurSelection = [this](QObject*) { ListeDesiderataSurSelection(); };
    ListeDesiderata->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeDesiderataSurTrierColonnes(); };
    // Asked at the time of the action, so a change to consultation mode takes effect without
    // hooking the list again. Deletion shares the answer.
    ListeDesiderata->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    ListeDesiderata->SurRequeteSuppression = ListeDesiderata->SurRequeteModification;
    ListeDesiderata->SurSuppression = [](QObject*) { SupprimerRencontresSelectionnees(); };
    ListeDesiderata->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return TexteFantomeRencontres(SelectionRencontres());
    };
    // The class column shows its cell text as hint; durations and levels have none, and the other
    // columns leave it to HintCelluleRencontre. The name is also handed back to the list through
    // nom.
    ListeDesiderata->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom,
                                             int32_t&) {
        nom = ListeDesiderata->NomColonneVisible(int32_t(colonne));
        const uint8_t c = ColonneRencontreDeNom(nom);
        if (c == ColonneRencontre::Classe)
            return TexteCelluleRencontre(c, LigneRencontre(ligne));
        return c == ColonneRencontre::Duree || fdr::EstNiveau(c) ? std::string() : HintCelluleRencontre(nom, ligne);
    };
    ListeDesiderata->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x,
                                          int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        const TListCoord c = ListeDesiderata->Liste()->CelluleAuPoint(x, y);
        ListeDesiderataMouseDown(c.X, c.Y);
    };
    // Last, because it needs the list and captures this form in the column routines.
    DeclarerColonnes();
}

TFicheAffDesideratasRencontre::~TFicheAffDesideratasRencontre()
{
    // Covers a form destroyed while still displayed. The identity test keeps a form that is no
    // longer the current instance from ending the activity of the one that is. The lookup still
    // works here because the guarded pointer is cleared later, in QObject's destructor.
    if (DesideratasRencontresActif() && FicheAffDesideratasRencontre() == this)
        Sortir();
}

// Two title rows for reading, and a third for the quick entry's pencils when editing is allowed.
// Title drawing, mouse handling and fixed rows all take the count from here.
int32_t TFicheAffDesideratasRencontre::LignesTitre() const { return cadre::ModeConsultation() ? 2 : 3; }

void TFicheAffDesideratasRencontre::DeclarerColonnes()
{
    FProfesseurs = SelectionsAffichage().Genre != fdr::G::Eleves;
    const bool consultation = cadre::ModeConsultation();
    TVokStringList& l = *ListeDesiderata->Liste();
    // Columns are rebuilt when the kind of display or the consultation mode has changed, and on
    // the first call; otherwise a refresh keeps them. The three remembered values must be updated
    // together with the rebuild.
    if (!FColonnesDeclarees || FColonnesProfesseurs != FProfesseurs || FConsultationDeclaree != consultation) {
        FColonnesDeclarees = true;
        FColonnesProfesseurs = FProfesseurs;
        FConsultationDeclaree = consultation;
        ListeDesiderata->SupprimerColonnes();
        const std::span<const uint8_t> colonnes =
            FProfesseurs ? std::span<const uint8_t>(fdr::ColonnesProfesseurs) : std::span<const uint8_t>(fdr::ColonnesEleves);
        for (uint8_t c : colonnes) {
            // The column code is captured by value: the routine outlives the loop variable.
            auto titre = [this, c](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(c, ligne, rect);
            };
            TRoutineDessinColonne cellule;
            if (fdr::EstNiveau(c))
                cellule = [this, c](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                    DessinerNiveau(c, ligne, rect, uint8_t(etat));
                };
            else
                cellule = RoutineCelluleFicheListe(DessinerCelluleRencontre, c);
            TRoutineSaisieColonne saisie;
            // Duration and subject are edited in the cell. The levels have no input routine, as
            // ListeDesiderataMouseDown sets them. Afficher follows the entry so that the rows are
            // read again.
            if (c == fdr::C::Duree || c == fdr::C::Matiere)
                saisie = [this, c](TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                   TypeToucheDeValidation& finale, bool& continuer) {
                    SaisirCelluleRencontre(liste, c, colonneGrille, ligne, finale, continuer);
                    Afficher();
                };
            std::string conseil;
            if (c == fdr::C::VoeuProfesseur)
                conseil = TraduireCle("FicAffDesiderataRencontreHintVoeuProfesseur");
            else if (c == fdr::C::VoeuEleve)
                conseil = TraduireCle("FicAffDesiderataRencontreHintVoeuEleve");
            else if (fdr::EstNiveau(c)) {
                static constexpr const char* Conseils[4] = {
                    "FicAffDesideratasRencontreRencontreFacultative", "FicAffDesideratasRencontreRencontreSouhaitee",
                    "FicAffDesideratasRencontreRencontreIndispensable", "FicAffDesideratasRencontrePasDeRencontre"};
                conseil = TraduireCle(Conseils[fdr::NiveauDe(c)]);
            }
            // The width of 100 is provisional; AjusterColonnes replaces it. The name given here is
            // what ColonneRencontreDeNom later turns back into the column code.
            ListeDesiderata->AjouterColonne(std::string(NomsColonnesRencontres[c]), 100, titre, nullptr, cellule, saisie,
                                            conseil);
        }
    }
    l.SetVokOptions(consultation ? AvecMultiSelec : AvecMultiSelec | AvecSuppression | AvecModification);
    // The row count is raised first, so that at least one row stays below the titles when the
    // fixed rows are set: 4 rows at least for 3 title rows. A larger count is kept.
    l.SetRowCount(std::max(l.RowCount(), LignesTitre() + 1));
    l.SetFixedRows(LignesTitre());
}

std::vector<std::string> TFicheAffDesideratasRencontre::TitresColonne(const std::string& colonne) const
{
    std::vector<std::string> textes;
    const uint8_t c = ColonneRencontreDeNom(colonne);
    const bool plusieurs = FProfesseurs ? VueMultiProfesseurs : VueMultiEleves;
    for (int32_t ligne = 0; ligne < LignesTitre(); ++ligne) {
        const fdr::TTitre t = fdr::TitreCellule(c, ligne, FProfesseurs, plusieurs, LignesTitre());
        // A spanning title is given on its first row and left empty on the rows it covers. While
        // editing, VoeuPasRencontre gives its text, an empty string, then "crayon".
        textes.push_back(t.Crayon ? "crayon" : ligne == t.Premiere ? t.Texte : std::string());
    }
    return textes;
}

// The list paints cell by cell, so each cell under a spanning title draws the whole title at its
// full place and clips it to itself; the pieces join into one centred text.
void TFicheAffDesideratasRencontre::DessinerTitre(uint8_t colonne, int32_t ligne, QRect rect)
{
    QPainter* p = ListeDesiderata->Liste()->Canvas();
    if (p == nullptr)
        return;
    const bool plusieurs = FProfesseurs ? VueMultiProfesseurs : VueMultiEleves;
    const fdr::TTitre t = fdr::TitreCellule(colonne, ligne, FProfesseurs, plusieurs, LignesTitre());
    p->save();
    const QRect cellule = rect;
    if (t.Crayon) {
        p->fillRect(cellule, QCouleur(TQxSkinListe::CouleurFondListe(ListeDesiderata->Liste())));
        if (!FImageCrayon.isNull())
            p->drawImage(cellule.left() + (cellule.width() - FImageCrayon.width()) / 2,
                         cellule.top() + (cellule.height() - FImageCrayon.height()) / 2, FImageCrayon);
        p->restore();
        return;
    }
    // Filled with the brush the painter already carries, as there is no text and perhaps no column
    // to place.
    if (t.Texte.empty()) {
        p->fillRect(cellule, p->brush());
        p->restore();
        return;
    }
    // The rectangle the title spans: its rows, and its neighbours in the list for a group.
    const int32_t hauteur = ListeDesiderata->Liste()->DefaultRowHeight() + 1;
    QRect r = rect;
    r.setTop(rect.top() - (ligne - t.Premiere) * hauteur);
    r.setBottom(rect.bottom() + (t.Derniere - ligne) * hauteur);
    // A title with text contains the column it was asked for, so the search succeeds. Widths of
    // the columns before it extend the rectangle to the left, those after it to the right, with
    // one pixel per separating line; from VoeuSouhaite it grows by one column on both sides.
    const auto ici = std::find(t.Colonnes.begin(), t.Colonnes.end(), colonne);
    for (auto i = t.Colonnes.begin(); i != ici; ++i)
        r.setLeft(r.left() - ListeDesiderata->LargeurColonneNommee(std::string(NomsColonnesRencontres[*i])) - 1);
    for (auto i = ici + 1; i < t.Colonnes.end(); ++i)
        r.setRight(r.right() + ListeDesiderata->LargeurColonneNommee(std::string(NomsColonnesRencontres[*i])) + 1);
    // Without the clip each cell would paint over its neighbours, since the rectangle now covers
    // the whole title.
    p->setClipRect(cellule);
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    if (t.Fond != 0xFFFFFFFFu) {
        p->fillRect(r, QCouleur(TColor(t.Fond)));
        p->setPen(Qt::black);
        DessinerTexte(*p, r, QString::fromStdString(t.Texte), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    } else {
        p->setBrush(p->brush());
        DessinerTexteCentreEnRelief(*p, r, QString::fromStdString(t.Texte), true);
    }
    p->restore();
}

void TFicheAffDesideratasRencontre::DessinerNiveau(uint8_t colonne, int32_t ligne, QRect rect, uint8_t etat)
{
    TVokStringList* liste = ListeDesiderata->Liste();
    QPainter* p = liste->Canvas();
    // The grid row is first turned into a data row. A row without a meeting has number 0 and is
    // left as it is.
    const TLigneRencontre l = LigneRencontre(LigneDeDonneesFicheListe(liste, ligne));
    if (p == nullptr || l.Rencontre == 0)
        return;
    // A selected cell keeps the highlight already painted, and in consultation mode the list's own
    // background stays.
    if ((etat & gdSelected) == 0 && !cadre::ModeConsultation())
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    // The wish shown is that of the side being displayed, the same side ListeDesiderataMouseDown
    // changes. One of the four level cells of a row can match it, so a row has at most one tick.
    const uint8_t voeu = FProfesseurs ? l.VoeuProfesseur : l.VoeuEleve;
    const uint8_t niveau = fdr::NiveauDe(colonne);
    if (voeu != niveau)
        return;
    const QImage& image = ImageRencontre(niveau == VoeuRencontre::PasDeRencontre ? "CocheCroixRouge" : "CocheVerte");
    p->drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + 2, image);
}

void TFicheAffDesideratasRencontre::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Kept for Afficher, which recomputes the widths later without being given the sizes again.
    ClasseLargeur = tailles.EtapeLargeur;
    AjusterColonnes();
}

void TFicheAffDesideratasRencontre::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    ClasseLargeur = tailles.EtapeLargeur;
    // Only lowers the proposed width and leaves the height alone. The kind is read from the
    // current selections because FProfesseurs is not updated until the columns are declared or the
    // list is shown.
    largeur = std::min(largeur, LargeurNecessaireDesideratasRencontre(tailles.EtapeLargeur,
                                                                      SelectionsAffichage().Genre != fdr::G::Eleves));
}

void TFicheAffDesideratasRencontre::Entrer()
{
    fdr::Actif = true;
    AffichagesRencontres().Desiderata = true;
    // Settled before Actualiser, whose layout reserves 20 pixels for this panel when it is not
    // hidden.
    PanelProfesseurPrincipal->setVisible(SelectionsAffichage().Genre == fdr::G::Eleves);
    Actualiser(0);
}

void TFicheAffDesideratasRencontre::Sortir()
{
    // The rows are shared with the other code of the meetings, so they are released on leaving
    // rather than kept with the form.
    LibererContenuListeRencontres();
    AffichagesRencontres().Desiderata = false;
    fdr::Actif = false;
}

std::vector<uint32_t> TFicheAffDesideratasRencontre::Ressources() const
{
    return ProprietairesAffichageRencontres(SelectionsAffichage());
}

void TFicheAffDesideratasRencontre::Actualiser(int32_t)
{
    // Comes before the test for a selection, so the columns match the kind of display even when
    // only the message is shown.
    DeclarerColonnes();
    const TSelectionsAffichage s = SelectionsAffichage();
    if (Ressources().empty() || AucuneSessionRencontre()) {
        LabelMessage->setText(QString::fromStdString(MessageSansProprietairesRencontres(
            s, "FicAffOngletResponsableDesideratasRencontreSansSelec3", "FicAffRencontreProfesseurSansSelecDes")));
        LabelMessage->show();
        PanelFenetreDesiderata->hide();
        PanelTitreDesiderata->hide();
        return;
    }
    // The list is filled while its panels may still be hidden, and shown afterwards.
    Afficher();
    LabelMessage->hide();
    PanelFenetreDesiderata->show();
    PanelTitreDesiderata->show();
}

void TFicheAffDesideratasRencontre::RafraichirDesideratas()
{
    // Called after edits, sorting and selection changes, so it does nothing when the form is not
    // the active display. It neither declares columns nor touches the message, which is
    // Actualiser's work.
    if (!DesideratasRencontresActif())
        return;
    const bool ressources = !Ressources().empty() && !AucuneSessionRencontre();
    if (ressources)
        Afficher();
    PanelFenetreDesiderata->setVisible(ressources);
}

void TFicheAffDesideratasRencontre::Afficher()
{
    const TSelectionsAffichage s = SelectionsAffichage();
    FProfesseurs = s.Genre != fdr::G::Eleves;
    // These flags choose the hidden columns, the widths and the short titles. They are set first
    // because the titles and AjusterColonnes read them.
    VueMultiEleves = !FProfesseurs && s.Eleves.size() > 1;
    VueMultiProfesseurs = FProfesseurs && s.Professeurs.size() > 1;
    std::string nom, pluriel;
    int32_t nombre = 0;
    if (FProfesseurs) {
        BtnAjouterRencontre->setEnabled(!cadre::ModeConsultation() && !s.Professeurs.empty());
        nombre = int32_t(s.Professeurs.size());
        pluriel = TraduireCle("WinConstProfesseursMin");
        if (nombre == 1)
            nom = NomCompletProfesseur(s.Professeurs.front(), 7);
    } else {
        // Cleared in advance: the text is set again only for a single student with at least one
        // meeting and a known main teacher, and would otherwise keep the previous student's.
        LabelProfPrincipal->clear();
        nombre = int32_t(s.Eleves.size());
        pluriel = TraduireCle("WinConstResponsablesMin");
        if (nombre == 1) {
            const auto [premier, second] = ResponsablesAffichesRencontre(s.Eleves.front());
            nom = fdr::NomsResponsables({premier, second});
        }
    }
    // A title supplied by the form takes precedence. Without one, a single resource shows its name
    // and several show their number and the plural word.
    const std::string titre = !Titre().empty() ? TitreAffichage(nom, nombre, pluriel)
                              : nombre == 1    ? nom
                                               : std::to_string(nombre) + " " + pluriel;
    PanelTitreDesiderata->SetCaption(QString::fromStdString(titre));

    // Fill, sort, then mark the sort column: the sort works on the rows just loaded, and
    // everything below depends on their final order.
    RemplirContenuListeRencontres(s);
    TEtatAffichagesRencontres& a = AffichagesRencontres();
    const std::string& tri = FProfesseurs ? a.TriDesiderataProfesseur : a.TriDesiderataAutres;
    TrierContenuListeRencontres(tri, s.Genre);
    ListeDesiderata->AffecterColonneDeTri(1, tri);
    // The main teachers of the student's class.
    if (!FProfesseurs && nombre == 1 && NombreLignesRencontres() > 0) {
        // The rows belong to one student here, so the class is read from the first; rows count
        // from 1, hence the test for at least one.
        const uint32_t classe = LigneRencontre(1).Classe;
        const std::string premier = NomProfPrincipalClasse(classe, 5), second = NomProfPrincipal2Classe(classe, 5);
        if (!premier.empty()) {
            std::string texte = second.empty()
                                    ? TraduireCle("FicAffDesideratasRencontreProfPrincipal") + " " + premier
                                    : TraduireCle("FicAffDesideratasRencontreProfsPrincipaux") + " " + premier + " " +
                                          TraduireCle("FicAffDesideratasRencontreEt") + " " + second;
            LabelProfPrincipal->setText(QString::fromStdString(texte));
        }
    }
    // The selection is kept as meeting numbers, not rows, because filling and sorting move the
    // rows. It is cleared and rebuilt by looking up the new row of each meeting.
    ListeDesiderata->ViderSelection();
    ListeDesiderata->InitialiserLignes(int32_t(NombreLignesRencontres()), 2, 0);
    std::vector<uint32_t> absentes;
    for (uint32_t n : SelectionRencontres().Rencontres()) {
        if (const uint32_t ligne = LigneDeRencontre(n))
            ListeDesiderata->SelectionnerLigne(ligne);
        else
            absentes.push_back(n);
    }
    // Meetings no longer listed leave the shared selection after the loop, so that it is not
    // changed while being walked.
    for (uint32_t n : absentes)
        SelectionRencontres().RetirerRencontre(n);
    AjusterColonnes();
}

void TFicheAffDesideratasRencontre::AjusterColonnes()
{
    const bool plusieurs = FProfesseurs ? VueMultiProfesseurs : VueMultiEleves;
    const size_t i = size_t(fdr::Indice(ClasseLargeur));
    // With a single resource its name is already in the title, so the name columns that would
    // repeat it are hidden.
    if (FProfesseurs)
        ListeDesiderata->AfficherColonne("ColNomProfesseur", VueMultiProfesseurs);
    else {
        ListeDesiderata->AfficherColonne("ColNomEleve", VueMultiEleves);
        ListeDesiderata->AfficherColonne("ColResponsable", VueMultiEleves);
    }
    for (int32_t n = 1; n <= ListeDesiderata->NombreColonnes(); ++n) {
        const uint8_t c = ColonneRencontreDeNom(ListeDesiderata->NomColonne(n));
        ListeDesiderata->AffecterLargeurColonne(n, fdr::LargeursColonne(c, FProfesseurs, plusieurs)[i]);
    }
    // A size of 0 or less means none was given, and Qt does not accept it as a point size. The
    // font is set again only when the size differs.
    if (Tailles().TaillePolice > 0) {
        QFont police = ListeDesiderata->Liste()->font();
        if (police.pointSize() != Tailles().TaillePolice) {
            police.setPointSize(Tailles().TaillePolice);
            ListeDesiderata->Liste()->setFont(police);
        }
    }
    // After the widths, since the layout takes its width from what the list needs.
    Disposer();
}

void TFicheAffDesideratasRencontre::Disposer()
{
    // Worked for a height of 400 with the main teacher's line shown: the inner panel runs from 25
    // to 395, 370 high; the button panel starts at 342; the list starts at 26 and gets 316. The
    // max calls keep heights from going negative in a small window.
    const QRect r = PanelDesideratas->rect();
    LabelMessage->setGeometry(r.adjusted(10, 10, -10, -10));
    const int32_t largeur = std::min(ListeDesiderata->LargeurNecessaire(), r.width());
    PanelTitreDesiderata->setGeometry(0, 0, largeur, 20);
    PanelFenetreDesiderata->setGeometry(0, 25, largeur, std::max(0, r.height() - 30));
    const QRect f = PanelFenetreDesiderata->rect();
    int32_t haut = 0;
    // isHidden rather than isVisible: the latter is also false while a parent is hidden, and the
    // 20 pixels would then be missing when the panel appears.
    if (!PanelProfesseurPrincipal->isHidden()) {
        PanelProfesseurPrincipal->setGeometry(0, 0, f.width(), 20);
        LabelProfPrincipal->setGeometry(4, 2, std::max(0, f.width() - 8), 16);
        haut = 20;
    }
    PanelBoutonBas->setGeometry(0, std::max(haut, f.height() - 28), f.width(), 28);
    BtnAjouterRencontre->setGeometry(0, 3, 200, 22);
    ListeDesiderata->setGeometry(0, haut + 6, f.width(), std::max(0, PanelBoutonBas->y() - haut - 6));
}

void TFicheAffDesideratasRencontre::ListeDesiderataMouseDown(int32_t colonneGrille, int32_t ligne)
{
    if (cadre::ModeConsultation() || colonneGrille < 0 || ligne < 0)
        return;
    // The grid counts columns from 0 and NomColonneVisible from 1. Going by name keeps the click
    // right when name columns are hidden.
    const uint8_t c = ColonneRencontreDeNom(ListeDesiderata->NomColonneVisible(colonneGrille + 1));
    if (!fdr::EstNiveau(c))
        return;
    const uint8_t niveau = fdr::NiveauDe(c);
    // The pencil row is tested before the fixed rows are refused, as it is one of them. With two
    // title rows, row 2 is already a meeting.
    if (ligne == 2 && LignesTitre() == 3) {
        BtnSaisieRapide(niveau);
        return;
    }
    if (ligne < ListeDesiderata->Liste()->FixedRows())
        return;
    const TLigneRencontre l = LigneRencontre(LigneDeDonneesFicheListe(ListeDesiderata->Liste(), ligne));
    if (l.Rencontre == 0)
        return;
    // Changes the clicked meeting alone, whatever is selected. The list is shown again even if the
    // change was refused, while the other displays are refreshed only after a real change.
    const bool fait = FProfesseurs ? ModifierVoeuProfesseurN(l.Rencontre, niveau) : ModifierVoeuEleveN(l.Rencontre, niveau);
    Afficher();
    if (fait)
        ActualiserAffichagesRencontres();
}

void TFicheAffDesideratasRencontre::BtnSaisieRapide(uint8_t niveau)
{
    // The upper bound also protects the tables of four questions read with niveau below.
    if (cadre::ModeConsultation() || niveau > VoeuRencontre::PasDeRencontre)
        return;
    std::vector<uint32_t> rencontres;
    // Replaces whatever was gathered by all the meetings of the list, whose rows count from 1.
    const auto toutes = [&] {
        rencontres.clear();
        for (uint32_t ligne = 1; ligne <= NombreLignesRencontres(); ++ligne)
            rencontres.push_back(RencontreDeLigne(ligne));
    };
    // With rows selected the user chooses between them (1, proposed first) and the whole list;
    // with none, a yes or no question about the whole list is enough. Any answer other than yes
    // leaves without a change.
    if (ListeDesiderata->NombreLignesSelectionnees() > 0) {
        static constexpr const char* Questions[4] = {"FicAffdesideratasRencontreVoulezVousRendreFacultatif",
                                                     "FicAffdesideratasRencontreVoulezVousRendreSouahitées",
                                                     "FicAffdesideratasRencontreVoulezVousRendreIndispensables",
                                                     "FicAffdesideratasRencontreVoulezVous"};
        const bool pas = niveau == VoeuRencontre::PasDeRencontre;
        uint8_t choix = 1;
        if (ChoisirEntreDeuxOptions(TraduireCle(Questions[niveau]),
                                    TraduireCle(pas ? "FicAffdesideratasRencontreQuaucuneRencontreSelectionnee"
                                                    : "FicAffdesideratasRencontreLesRencontresSelectionnées"),
                                    TraduireCle(pas ? "FicAffdesideratasRencontreQuaucuneRencontreDeLaListe"
                                                    : "FicAffdesideratasRencontreToutesLesRencontres"),
                                    choix) != ResultatMessage::Oui)
            return;
        if (choix == 1) {
            for (int32_t i = 1; i <= ListeDesiderata->NombreLignesSelectionnees(); ++i)
                rencontres.push_back(RencontreDeLigne(ListeDesiderata->LigneSelectionnee(i)));
        } else
            toutes();
    } else {
        static constexpr const char* Questions[4] = {
            "FicAffdesideratasRencontreVoulezVousRendreFacToutesLesRencontres",
            "FicAffdesideratasRencontreVoulezVousRendreSouhaitéesToutesLesRencontres",
            "FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres",
            "FicAffdesideratasRencontreVoulezVousRendreQuAucuneDesRencontresDeLaListe"};
        if (AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, TraduireCle(Questions[niveau]), std::string(),
                            fdr::GenreConfirmation, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) !=
            ResultatMessage::Oui)
            return;
        toutes();
    }
    // The numbers were gathered beforehand, so the changes do not depend on row positions. It
    // holds the list and the level by reference and must therefore finish before this method
    // returns.
    const auto appliquer = [&] {
        for (uint32_t n : rencontres)
            if (n != 0)
                FProfesseurs ? ModifierVoeuProfesseurN(n, niveau) : ModifierVoeuEleveN(n, niveau);
    };
    // Levels 0 and 3 may unplace meetings: the calculator's work is waited for.
    if (niveau == VoeuRencontre::Facultative || niveau == VoeuRencontre::PasDeRencontre)
        PatienterParDefaut(TraduireCle("FicAffdesideratasrencontreTraitementEnCours"), appliquer);
    else
        appliquer();
    // One refresh after the whole batch, not one per meeting.
    RafraichirDesideratas();
    ActualiserAffichagesRencontres();
}

void TFicheAffDesideratasRencontre::ListeDesiderataSurSelection()
{
    std::vector<uint32_t> rencontres;
    for (int32_t i = 1; i <= ListeDesiderata->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = RencontreDeLigne(ListeDesiderata->LigneSelectionnee(i)))
            rencontres.push_back(n);
    // Ordered by meeting number, so the selection passed on does not depend on how the list is
    // sorted. Rows without a meeting were left out above.
    std::sort(rencontres.begin(), rencontres.end());
    SelectionnerRencontresDansAffichages(rencontres, &SelectionRencontres());
    RafraichirDesideratas();
}

void TFicheAffDesideratasRencontre::ListeDesiderataSurTrierColonnes()
{
    TEtatAffichagesRencontres& a = AffichagesRencontres();
    (FProfesseurs ? a.TriDesiderataProfesseur : a.TriDesiderataAutres) = ListeDesiderata->ColonneDeTri(1).substr(0, 30);
    RafraichirDesideratas();
}

void InscrireFicheAffDesideratasRencontre(std::function<bool()>& desideratasAffiches,
                                          std::function<bool()>& ligneSelectionnee)
{
    VOK_UNITE_INSCRITE();
    fdr::Actif = false;
    // Hands out two questions that others can ask without knowing the form. The second looks the
    // form up at each call instead of keeping a pointer, so it answers false once the form is
    // closed or inactive.
    desideratasAffiches = DesideratasRencontresActif;
    ligneSelectionnee = [] {
        const TFicheAffDesideratasRencontre* f = DesideratasRencontresActif() ? FicheAffDesideratasRencontre() : nullptr;
        return f != nullptr && f->ListeDesiderata->NombreLignesSelectionnees() > 0;
    };
    // Registers the class by name with a routine that creates it; the new form is handed over to
    // the caller.
    InscrireClasseAffichage("TFicheAffDesideratasRencontre",
                            [] { return std::make_unique<TFicheAffDesideratasRencontre>(); });
}
