/*
 * Shows what groups are made of, in one of two panels chosen by the current genre. For groups, it
 * lists the components of the selected group, over its students when they are managed; for
 * classes, the groups of the selected elements beside the components of the groups picked. Entrer
 * fixes the panel in FSorte, declares and sizes the columns, then calls Actualiser, which fills
 * vectors from the genre's selection and lays the panel out. The cells are drawn from those
 * vectors, one of which, ComposantesDuGroupe, lives outside the class. Sortir releases what Entrer
 * set up.
 */
#include "lists/ui/FicAffGroupeEtComposante.h"

#include "lists/ElevesEtLiens.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/courses/TextesCours.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_aff_groupe {

// Sorte lets only these two genres through; the comments call the panels kind 3 and kind 5 after
// them.
constexpr uint8_t GenreClasses = 3, GenreGroupes = 5;
// Greatest widths by font size index, 0 to 6, with which GetTailleNecessaire caps the base's
// answer.
constexpr int32_t LargeursKind5[7] = {240, 310, 430, 585, 690, 800, 1080};
constexpr int32_t LargeursKind3[7] = {290, 500, 500, 580, 630, 695, 800};
// Column widths by the display's font size index.
constexpr int32_t LargeurComposante[7] = {195, 245, 315, 370, 370, 370, 370};
constexpr int32_t LargeurEffectif[7] = {43, 50, 50, 55, 55, 55, 55};
constexpr int32_t LargeurGroupe[7] = {150, 170, 200, 220, 245, 270, 295};
constexpr int32_t LargeurCodeMatiere[7] = {62, 72, 72, 80, 84, 88, 92};
constexpr int32_t LargeurLibelleMatiere[7] = {95, 105, 95, 130, 160, 170, 170};
// One row for each column of the components list (class, partition, part, headcount), one value
// for each font size index.
constexpr int32_t LargeursPartiesVS[4][7] = {{32, 36, 42, 51, 51, 51, 71},
                                             {62, 72, 72, 80, 84, 88, 92},
                                             {75, 85, 99, 109, 121, 134, 146},
                                             {18, 22, 22, 30, 34, 38, 42}};

// Rounded to the nearest, as the widths of the groups list are.
int32_t Proportion(int32_t valeur, int32_t numerateur, int32_t denominateur)
{
    // Adds half the denominator before dividing, in whole numbers: 130 at 2/3 gives (130 * 2 * 2 +
    // 3) / 6 = 87, where a plain division gives 86. Meant for values that are not negative.
    return (valeur * numerateur * 2 + denominateur) / (denominateur * 2);
}

// The contract column: a private school built from its national exchange.
bool AvecContrat() { return OptionPremierEtablissement() == 2 && StatutEtablissementPrincipal() == 1; }

// The base shows the subjects' codes beside their labels.
bool AvecCodesMatieres()
{
    // An empty hook counts as no codes.
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return codes && codes();
}

// The contract of the GEP division of a class; nothing for the placeholder class or division.
std::string ContratDeClasse(uint32_t classe)
{
    if (classe == 0 || classe == ClasseSansNom())
        return {};
    auto* c = cadre::Article<TClasse>(TableClasse);
    auto* d = cadre::Article<TDivisionGEP>(TableDivisionGEP);
    if (c == nullptr || d == nullptr)
        return {};
    // Both tables are moved by the reads below, and this runs while rows are being drawn, so their
    // positions are guarded.
    XiPositionGuard gardeClasse(c), gardeDivision(d);
    // The order of the tests matters: DivisionGEP holds this class's division only once the class
    // is read, and the division is read last. A failed read gives an empty contract.
    if (!XiLireArticle(c, classe) || c->DivisionGEP == 0 || c->DivisionGEP == DivisionGEPSansNom() ||
        !XiLireArticle(d, c->DivisionGEP))
        return {};
    return CodeContrat(d->Contrat);
}

// A located element of the current genre's selection: the list's resource (class or group), and the row's
// own resource with its genre.
struct ElementLocalise {
    // Genres as the callers test them: 1 is a group, 2 a class, 3 a part. In the groups list a
    // group's own row has 1 as its last genre, while a component's row has the group in Premiere
    // and the component in Derniere.
    uint32_t Premiere = 0, Derniere = 0;
    uint8_t PremierGenre = 0, DernierGenre = 0;
};
// False when the genre has no display or the display cannot place the code; the callers use `e`
// only after a true answer.
bool Localiser(uint8_t genre, uint32_t code, ElementLocalise& e)
{
    const auto& affichage = InfosGenre(genre).Affichage;
    return affichage && affichage->LocaliserElement(code, e.Premiere, e.PremierGenre, e.Derniere, e.DernierGenre);
}

bool EnConsultation() { return cadre::ModeConsultation(); }

// A group that cannot be read counts as not extracted. The table's position is guarded, as callers
// may be in the middle of a list.
bool GroupeExtrait(uint32_t groupe)
{
    auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
    if (g == nullptr)
        return false;
    XiPositionGuard garde(g);
    return XiLireArticle(g, groupe) && g->EstExtrait != 0;
}

// Inserts in ascending order without duplicates: 5 into {3, 8} gives {3, 5, 8}, and 8 again
// changes nothing. The vector must already be sorted, which the binary searches on it also need.
void Ajouter(std::vector<uint32_t>& v, uint32_t x)
{
    const auto p = std::lower_bound(v.begin(), v.end(), x);
    if (p == v.end() || *p != x)
        v.insert(p, x);
}

// A genre other than 2 is taken as a part.
std::string NomComposante(uint8_t genre, uint32_t r) { return genre == 2 ? NomClasse(r) : NomPartie(r, 3); }

// Saves and restores the painter so that bold does not carry over to the next cell.
void Texte(QPainter& p, QRect& rect, const std::string& texte, bool droite = false, bool gras = false)
{
    p.save();
    if (gras) {
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
    }
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(texte), (droite ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE);
    p.restore();
}

// Keeps the pointer, not a copy of the key, so the key must outlive the column; the callers pass
// string literals. The translation is looked up at each drawing.
TRoutineDessinColonne Titre(const char* cle)
{
    return [cle](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
        if (QPainter* p = l->Canvas())
            Texte(*p, r, " " + TraduireCle(cle), false, true);
    };
}

TQxSkinPanel* Panneau(QWidget* parent, const char* nom)
{
    return PanneauPlat(parent, QString::fromLatin1(nom));
}

// A flat window panel in `parent` holding its title (the text of `cle`) above its list, each named.
TQxSkinPanel* FenetreListe(QWidget* parent, const char* fenetre, const char* titre, const char* cle, const char* liste,
                           TQxSkinPanelTitre*& titreCree, TQxSkinListe*& listeCreee)
{
    TQxSkinPanel* panneau = Panneau(parent, fenetre);
    titreCree = TitreNomme(panneau, QString::fromLatin1(titre), cle);
    listeCreee = ListeNommee(panneau, QString::fromLatin1(liste));
    return panneau;
}

QLabel* Message(QWidget* parent, const char* nom, const char* cle)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace fic_aff_groupe
namespace fag = fic_aff_groupe;

// Builds both panels at once and hides them; Entrer shows the one that suits the genre. The
// handlers are set after the columns are declared.
TFicheAffGroupe::TFicheAffGroupe(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffGroupe"));
    // Kind 5.
    FPanelParties = fag::Panneau(this, "PanelPartiesDeGroupe");
    FMessageParties = fag::Message(FPanelParties, "PanelMessagePartiesDeGroupe", "FicAffGroupeEtComposanteMessagePartiesDeGroupe");
    FFenetreParties = fag::FenetreListe(FPanelParties, "PanelFenetrePartiesDeGroupe", "TitreListePartiesDeGroupe",
                                        "FicAffGroupeEtComposanteTitreComposantes", "ListePartiesDeGroupe",
                                        FTitreParties, FListeParties);
    FPanelEleve = fag::Panneau(FPanelParties, "PanelFenetreEleve");
    // Disposer splits the height whenever this panel is not hidden, so it must start hidden.
    FPanelEleve->hide();
    // Kind 3.
    FPanelVS = fag::Panneau(this, "PanelAffichageGroupeEtPartiesVS");
    FMessageGroupes = fag::Message(FPanelVS, "PanelMessageGroupeParties", "FicAffGroupeEtComposanteMessageGroupeParties");
    FFenetreGroupesVS = fag::FenetreListe(FPanelVS, "PanelFenetreGroupesVS", "TitreListeGroupeVS",
                                          "FicAffGroupeEtComposanteLesGroupes", "ListeGroupesVS", FTitreGroupesVS,
                                          FListeGroupesVS);
    FFenetrePartiesVS = fag::FenetreListe(FPanelVS, "PanelFenetrePartiesVS", "TitreListePartiesVS",
                                          "FicAffGroupeEtComposantePartiesVS", "ListePartiesVS", FTitrePartiesVS,
                                          FListePartiesVS);
    FBoutonIdentifier = new TQxbsSkinButton(FPanelVS);
    FBoutonIdentifier->setObjectName(QStringLiteral("BoutonIdentifierGroupes"));
    FBoutonIdentifier->SetCaption(TexteTraduit("FicAffGroupeEtComposanteIdentifierGroupesSelec"));
    // GererSelectionListeGroupesDeLaClasse enables it when exactly two groups are picked.
    FBoutonIdentifier->setEnabled(false);
    FBoutonIdentifier->OnClick = [this](QObject*) { BoutonIdentifierGroupesClick(); };
    FPanelParties->hide();
    FPanelVS->hide();
    DeclarerColonnes();

    FListeParties->SurSelection = [this](QObject*) { GererSelectionListePartiesDeGroupes(); };
    FListeParties->SurSuppression = [this](QObject*) { ListePartiesDeGroupeSurSuppression(); };
    FListeParties->SurRequeteModification = [this](QObject*, TListCoord) { return ListeSurRequeteEdition(); };
    // Creating a row obeys the same test as changing one, since both lead to adding components to
    // the group.
    FListeParties->SurRequeteCreation = FListeParties->SurRequeteModification;
    FListeParties->SurRequeteSuppression = [](QObject*, TListCoord) { return !fag::EnConsultation(); };
    // Rows count from 1 here; 0 is brought to the first component, and a row past the end gives an
    // empty text.
    FListeParties->SurAccederInfoFantome = [](QObject*, int32_t ligne, int32_t) {
        const size_t i = static_cast<size_t>(std::max(ligne, 1) - 1);
        return i < ComposantesDuGroupe.size()
                   ? fag::NomComposante(ComposantesDuGroupe[i].Genre, ComposantesDuGroupe[i].Composante)
                   : std::string();
    };
    // Remembers whether the press fell on the last fixed row, the creation row when there are two
    // of them. OuvrirChoixComposantes then opens its window even with nothing to choose from.
    FListeParties->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        TVokStringList* l = FListeParties->Liste();
        FPressionSurCreation = l->CelluleAuPoint(x, y).Y == l->FixedRows() - 1;
    };
    FListeGroupesVS->SurSelection = [this](QObject*) { GererSelectionListeGroupesDeLaClasse(); };
}

// The student window is handed to Qt for deletion here, while the panel that holds it still
// exists.
TFicheAffGroupe::~TFicheAffGroupe() { CacherFenetreEleves(); }

// Any other genre gives 0, for which Entrer shows no panel; ControleHeberge and
// GetTailleNecessaire then answer as for groups.
uint8_t TFicheAffGroupe::Sorte()
{
    const uint8_t genre = GenreCourant();
    return genre == fag::GenreGroupes || genre == fag::GenreClasses ? genre : 0;
}

// Runs in the constructor and at each Entrer, because consultation mode and the optional columns
// depend on settings read here. Each list drops its columns first, so a second call does not
// double them.
void TFicheAffGroupe::DeclarerColonnes()
{
    const bool consultation = fag::EnConsultation();
    TVokStringList& lp = *FListeParties->Liste();
    lp.SetVokOptions(consultation ? TVokOptions{} : (AvecCreation | AvecSuppression | AvecModification));
    // The second fixed row is the creation row, absent in consultation.
    lp.SetFixedRows(consultation ? 1 : 2);
    lp.LibelleCreationCourt = TraduireCle("FicAffGroupeEtComposanteAjouterCourt");
    lp.LibelleCreationLong = TraduireCle("FicAffGroupeEtComposanteAjouterLong");
    FListeParties->SupprimerColonnes();
    const auto cellule = [this](int32_t colonne) {
        return [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState e) {
            DessinerComposante(colonne, ligne, r, (e & gdSelected) != 0);
        };
    };
    // The only column with an edit routine: it opens the choice window instead of editing the text
    // in place.
    FListeParties->AjouterColonne(
        "1", 242, fag::Titre("FicAffGroupeEtComposanteNom"), nullptr, cellule(1),
        [this](TVokStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool&) { OuvrirChoixComposantes(); }, "");
    FListeParties->AjouterColonne("2", 42, fag::Titre("FicAffGroupeEtComposanteEff"), nullptr, cellule(2), nullptr,
                                  TraduireCle("FicAffGroupeEtComposanteHintEffPartieDeGroupe"));
    // AppliquerTailles repeats this test before it sizes column 3 by name; the two must stay in
    // step.
    if (fag::AvecContrat())
        FListeParties->AjouterColonne("3", 200, fag::Titre("FicAffGroupeEtComposanteContrat"), nullptr, cellule(3),
                                      nullptr, TraduireCle("FicAffGroupeEtComposanteContratDivision"));
    FListeGroupesVS->SupprimerColonnes();
    FListeGroupesVS->Liste()->SetVokOptions(consultation ? TVokOptions{} : TVokOptions{AvecMultiSelec});
    FListeGroupesVS->Liste()->SetFixedRows(1);
    const auto groupe = [this](int32_t colonne) {
        return [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            DessinerGroupeVS(colonne, ligne, r);
        };
    };
    FListeGroupesVS->AjouterColonne("1", 92, fag::Titre("FicAffGroupeEtComposanteNom"), nullptr, groupe(1), nullptr,
                                    TraduireCle("FicAffGroupeEtComposanteHintNomGroupe"));
    // Columns go by name, not by place: without the codes the label column is still "3", so
    // DessinerGroupeVS needs no change of numbers.
    if (fag::AvecCodesMatieres())
        FListeGroupesVS->AjouterColonne("2", 96, fag::Titre("FicAffGroupeEtComposanteCode"), nullptr, groupe(2),
                                        nullptr, TraduireCle("FicAffGroupeEtComposanteHintIDMatiereGroupe"));
    FListeGroupesVS->AjouterColonne("3", 140, fag::Titre("FicAffGroupeEtComposanteLibelle"), nullptr, groupe(3), nullptr,
                                    TraduireCle("FicAffGroupeEtComposanteHintMatiereGroupe"));
    FListePartiesVS->SupprimerColonnes();
    FListePartiesVS->Liste()->SetFixedRows(1);
    const auto partie = [this](int32_t colonne) {
        return [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            DessinerPartieVS(colonne, ligne, r);
        };
    };
    const char* titres[] = {"FicAffGroupeEtComposanteClasse", "FicAffGroupeEtComposantePartition",
                            "FicAffGroupeEtComposantePartie", "FicAffGroupeEtComposanteEff"};
    for (int32_t i = 1; i <= 4; ++i)
        FListePartiesVS->AjouterColonne(std::to_string(i), i == 3 ? 99 : 62, fag::Titre(titres[i - 1]), nullptr,
                                        partie(i), nullptr,
                                        i == 4 ? TraduireCle("FicAffGroupeEtComposanteHintEffPartie") : std::string());
}

std::string TFicheAffGroupe::ContratComposante(uint8_t genre, uint32_t composante)
{
    // A part takes the contract of its class.
    return fag::ContratDeClasse(genre == GenreRessource::Classe ? composante : ClasseDePartie(composante));
}

void TFicheAffGroupe::AppliquerTailles(const TypeTailleAffichage& tailles)
{
    // An index past 6 uses the last width of each table.
    const size_t i = std::min<size_t>(tailles.IndiceLargeur, 6);
    for (TQxSkinListe* liste : {FListeParties, FListeGroupesVS, FListePartiesVS}) {
        QFont police = liste->font();
        // Qt refuses a point size of zero or less, hence the floor of 1.
        police.setPointSize(std::max(1, tailles.TaillePolice));
        liste->setFont(police);
        liste->Liste()->setFont(police);
        liste->Liste()->SetDefaultRowHeight(tailles.HauteurLigne);
    }
    FListeParties->AffecterLargeurColonneNommee("1", fag::LargeurComposante[i]);
    FListeParties->AffecterLargeurColonneNommee("2", fag::LargeurEffectif[i]);
    // The contract keeps its declared width unless the students are managed.
    if (fag::AvecContrat())
        FListeParties->AffecterLargeurColonneNommee("3", GestionElevesActive() ? fag::LargeurEffectif[i] : 200);
    // This list takes half the width of a full group name and two thirds of the subject widths: at
    // index 3, 220, 80 and 130 become 110, 53 and 87.
    FListeGroupesVS->AffecterLargeurColonneNommee("1", fag::Proportion(fag::LargeurGroupe[i], 1, 2));
    if (fag::AvecCodesMatieres())
        FListeGroupesVS->AffecterLargeurColonneNommee("2", fag::Proportion(fag::LargeurCodeMatiere[i], 2, 3));
    FListeGroupesVS->AffecterLargeurColonneNommee("3", fag::Proportion(fag::LargeurLibelleMatiere[i], 2, 3));
    for (size_t c = 0; c < 4; ++c)
        FListePartiesVS->AffecterLargeurColonneNommee(std::to_string(c + 1), fag::LargeursPartiesVS[c][i]);
}

// ---- Drawing

void TFicheAffGroupe::DessinerComposante(int32_t colonne, int32_t ligne, QRect& rect, bool)
{
    TVokStringList* l = FListeParties->Liste();
    QPainter* p = l->Canvas();
    // Turns a list row into an index: with two fixed rows, row 2 gives 0 and row 3 gives 1. Lower
    // rows are held at 0, because a negative number cast to size_t would become huge. The other
    // two drawers do the same.
    const size_t i = static_cast<size_t>(std::max(ligne - l->FixedRows() + 1, 1) - 1);
    if (p == nullptr || i >= ComposantesDuGroupe.size())
        return;
    const LigneComposanteGroupe& c = ComposantesDuGroupe[i];
    if (colonne == 1)
        fag::Texte(*p, rect, fag::NomComposante(c.Genre, c.Composante));
    else if (colonne == 2)
        fag::Texte(*p, rect, std::to_string(EffectifRessource(c.Genre, c.Composante)), true);
    else
        fag::Texte(*p, rect, ContratComposante(c.Genre, c.Composante));
}

void TFicheAffGroupe::DessinerGroupeVS(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListeGroupesVS->Liste();
    QPainter* p = l->Canvas();
    const size_t i = static_cast<size_t>(std::max(ligne - l->FixedRows() + 1, 1) - 1);
    if (p == nullptr || i >= FGroupesSelection.size())
        return;
    const uint32_t g = FGroupesSelection[i];
    // A group without a subject leaves its code and label cells blank.
    const uint32_t matiere = MatiereDuGroupe(g);
    // FGroupesCommuns is in number order, as the binary search needs; FGroupesSelection is in name
    // order and could not be searched this way.
    if (colonne == 1) {
        // Bold: common to every one of several selected elements.
        const bool commun = InfosGenre(GenreCourant()).Selection.Nombre > 1 &&
                            std::binary_search(FGroupesCommuns.begin(), FGroupesCommuns.end(), g);
        fag::Texte(*p, rect, groupes::NomGroupe(g), false, commun);
    } else if (matiere != 0)
        fag::Texte(*p, rect, colonne == 2 ? CodeMatiere(matiere) : LibelleMatiere(matiere));
}

void TFicheAffGroupe::DessinerPartieVS(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListePartiesVS->Liste();
    QPainter* p = l->Canvas();
    const size_t i = static_cast<size_t>(std::max(ligne - l->FixedRows() + 1, 1) - 1);
    if (p == nullptr || i >= FPartiesDesGroupes.size())
        return;
    const LignePartieGroupe& r = FPartiesDesGroupes[i];
    // Bold: the rows of the class of the single selected element.
    const bool gras = FClasseDeLaSelection != 0 && r.Classe == FClasseDeLaSelection;
    // A component that is a whole class has Partie 0: its partition and part cells stay blank and
    // the headcount is that of the class.
    switch (colonne) {
    case 1: fag::Texte(*p, rect, NomClasse(r.Classe), false, gras); break;
    case 2: fag::Texte(*p, rect, r.Partition != 0 ? NomPartition(r.Partition) : std::string(), false, gras); break;
    case 3: fag::Texte(*p, rect, r.Partie != 0 ? NomPartie(r.Partie, 0) : std::string(), false, gras); break;
    default:
        fag::Texte(*p, rect,
                   std::to_string(r.Partie != 0 ? EffectifRessource(GenreRessource::Partie, r.Partie)
                                                : EffectifRessource(GenreRessource::Classe, r.Classe)),
                   true, gras);
    }
}

// ---- The display

void TFicheAffGroupe::Entrer()
{
    // Kept so that Sortir undoes the panel that was entered, even if the current genre has changed
    // since.
    FSorte = Sorte();
    DeclarerColonnes();
    // Widths are set on columns found by name, so the columns must be declared first.
    AppliquerTailles(Tailles());
    if (FSorte == fag::GenreGroupes) {
        // State shared beyond this window: Sortir puts it back to false and clears the group
        // shown.
        DesignationsParties().GroupesEtComposantes = true;
        FPanelParties->show();
        FPanelVS->hide();
    } else if (FSorte == fag::GenreClasses) {
        FPanelVS->show();
        FPanelParties->hide();
        FFenetreGroupesVS->show();
        FFenetrePartiesVS->show();
    }
    Actualiser(0);
}

void TFicheAffGroupe::Sortir()
{
    FPartiesDesGroupes.clear();
    if (FSorte == fag::GenreGroupes) {
        SortieComposanteDeGroupe();
        DesignationsParties().GroupesEtComposantes = false;
        DesignationsParties().GroupeAffiche = 0;
    } else if (FSorte == fag::GenreClasses) {
        FPanelVS->hide();
        FMessageGroupes->hide();
    }
    // With 0, a later Actualiser fills no list and only lays the panels out.
    FSorte = 0;
}

void TFicheAffGroupe::Actualiser(int32_t)
{
    if (FSorte == fag::GenreGroupes) {
        // Settles the group and the selected element before GererFenetreEleves creates or
        // refreshes the student window.
        AfficherComposantes();
        GererFenetreEleves();
    } else if (FSorte == fag::GenreClasses)
        ActualiserGroupesDeLaSelection();
    // Comes last because the layout depends on the widths the lists need and on whether the
    // student panel was hidden.
    Disposer();
}

// Goes by the current genre and not by FSorte, which Sortir puts back to 0.
QWidget* TFicheAffGroupe::ControleHeberge() { return Sorte() == fag::GenreClasses ? FPanelVS : FPanelParties; }

void TFicheAffGroupe::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur)
{
    TFormAffichageVOK::GetTailleNecessaire(tailles, largeur, hauteur);
    const int32_t i = std::clamp<int32_t>(tailles.IndiceLargeur, 0, 6);
    // The table only lowers the base's width: for classes at index 4 the result is at most 630.
    largeur = std::min(largeur, Sorte() == fag::GenreClasses ? fag::LargeursKind3[i] : fag::LargeursKind5[i]);
}

// Fonts and column widths come before Disposer, which asks the lists what width they need.
void TFicheAffGroupe::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    AppliquerTailles(tailles);
    Disposer();
}

void TFicheAffGroupe::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

// Shares a lack of room equally between the two lists, after setting 20 pixels aside. Needs of 300
// and 250 in 500 give d = -70, so 265 and 215. An odd lack leaves one pixel uncorrected: -71 takes
// 35 from each. In a very narrow panel a result may fall below zero, which Disposer holds at 0
// when it sets the widths.
std::pair<int32_t, int32_t> TFicheAffGroupe::LargeursListesVS(int32_t a, int32_t c, int32_t largeur)
{
    const int32_t d = largeur - a - c - 20;
    if (d < 0) {
        // Truncated toward zero, from each list.
        a += d / 2;
        c += d / 2;
    }
    return {a, c};
}

// Lays out both panels, shown or not, so that either one is already in place when Entrer shows it.
void TFicheAffGroupe::Disposer()
{
    // Kind 5: the components over the students when they are managed.
    {
        QWidget* panneau = FPanelParties;
        const int32_t w = panneau->width(), h = panneau->height();
        FMessageParties->setGeometry(0, 0, w, std::min(h, 60));
        // isHidden tells whether this panel itself was hidden; isVisible would also be false while
        // its parent is not on screen.
        const bool eleves = !FPanelEleve->isHidden();
        const int32_t hf = eleves ? h / 2 : h;
        // The width the list needs, within the panel.
        const int32_t wl = std::min(w, FListeParties->LargeurNecessaire());
        FFenetreParties->setGeometry(0, 0, wl, hf);
        // The students get the lower half less a gap of 6: in a height of 400 the list takes 200
        // and the students 194, starting at 206.
        if (eleves)
            FPanelEleve->setGeometry(0, hf + 6, std::max(0, w - 2), std::max(0, h - hf - 6));
        const int32_t t = std::max(FTitreParties->sizeHint().height(), 22);
        FTitreParties->setGeometry(0, 0, wl, t);
        FListeParties->setGeometry(0, t + 6, wl, std::max(0, hf - t - 6));
        if (FEleves)
            FEleves->setGeometry(0, 0, FPanelEleve->width(), FPanelEleve->height());
    }
    // Kind 3: the groups and, beside them, the components of the groups chosen; the button under the groups.
    {
        const int32_t W = FPanelVS->width(), H = FPanelVS->height();
        FMessageGroupes->setGeometry(0, 0, W, H);
        const auto [a, c] = LargeursListesVS(FListeGroupesVS->LargeurNecessaire(), FListePartiesVS->LargeurNecessaire(), W);
        // The lists take two thirds of the height but leave at least 50 for the button, which ends
        // 43 below them. A height of 300 gives 200; a height of 120 would leave only 40, so the
        // lists get 70.
        const int32_t f = H - H * 2 / 3 < 50 ? std::max(0, H - 50) : H * 2 / 3;
        FFenetreGroupesVS->setGeometry(0, 0, std::max(0, a), f);
        FBoutonIdentifier->setGeometry(0, f + 10, std::max(0, a), 33);
        FFenetrePartiesVS->setGeometry(a + 8, 0, std::max(0, c), f);
        for (auto [panneau, titre, liste] : {std::tuple{FFenetreGroupesVS, FTitreGroupesVS, FListeGroupesVS},
                                             std::tuple{FFenetrePartiesVS, FTitrePartiesVS, FListePartiesVS}}) {
            const int32_t t = std::max(titre->sizeHint().height(), 22);
            titre->setGeometry(0, 0, panneau->width(), t);
            liste->setGeometry(0, t + 6, panneau->width(), std::max(0, panneau->height() - t - 6));
        }
    }
}

// ---- Components of a group

void TFicheAffGroupe::AfficherComposantes()
{
    // Three outcomes: a group selected first gives its list, any other selection an empty frame,
    // and no selection the message.
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    fag::ElementLocalise premier;
    const bool selection = infos.Selection.Nombre > 0;
    // Only the first selected element decides; components of the group may be selected after it.
    if (selection && fag::Localiser(GenreCourant(), infos.Selection.Elements[0], premier) && premier.DernierGenre == 1) {
        FGroupe = premier.Premiere;
        DesignationsParties().GroupeAffiche = FGroupe;
        FTitreParties->SetCaption(QString::fromStdString(
            TitreAffichage(groupes::NomGroupe(FGroupe), 1, TraduireCle("FicAffGroupeEtComposanteTitreComposantes"))));
        FMessageParties->hide();
        FFenetreParties->show();
        FListeParties->show();
        FTitreParties->show();
        // Fills ComposantesDuGroupe, whose size the next line gives to the list and whose rows the
        // drawer and the selection handler read.
        ListerComposantesDuGroupe(FGroupe);
        FListeParties->InitialiserLignes(static_cast<int32_t>(ComposantesDuGroupe.size()), 2, 0);
        GererSelectionListePartiesDeGroupes();
        return;
    }
    FGroupe = 0;
    LibererComposantesDuGroupe();
    // Genre 2 with element 0 stands for no element selected.
    FGenreElement = 2;
    FElement = 0;
    if (selection) {
        // A component row alone: no list, but it is the selected element.
        FListeParties->hide();
        FTitreParties->hide();
        FMessageParties->hide();
        FFenetreParties->show();
        // With several elements selected and no group first, no group or element is retained:
        // FGroupe stays 0.
        if (infos.Selection.Nombre == 1 && fag::Localiser(GenreCourant(), infos.Selection.Elements[0], premier)) {
            FGroupe = premier.Premiere;
            if (premier.DernierGenre == 2 || premier.DernierGenre == 3) {
                FGenreElement = premier.DernierGenre;
                FElement = premier.Derniere;
            }
        }
    } else {
        FFenetreParties->hide();
        FMessageParties->show();
    }
    DesignationsParties().GroupeAffiche = FGroupe;
    FListeParties->ViderSelection();
}

void TFicheAffGroupe::GererSelectionListePartiesDeGroupes()
{
    FGenreElement = 2;
    FElement = 0;
    if (FListeParties->NombreLignesSelectionnees() > 0) {
        // Selected rows count from 1, so row 1 is ComposantesDuGroupe[0]. A row outside the vector
        // leaves no element selected.
        const size_t i = static_cast<size_t>(FListeParties->LigneSelectionnee(1));
        if (i >= 1 && i <= ComposantesDuGroupe.size()) {
            FGenreElement = ComposantesDuGroupe[i - 1].Genre;
            FElement = ComposantesDuGroupe[i - 1].Composante;
        }
    }
    // Only refreshes a student window that exists; creating it is left to GererFenetreEleves.
    if (GestionElevesActive() && FEleves)
        if (auto* f = qobject_cast<TFormAffichageVOK*>(FEleves.get()))
            f->Actualiser(0);
}

void TFicheAffGroupe::GererFenetreEleves()
{
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    fag::ElementLocalise premier;
    // The first genre is tested, not the last, so a component's row in the groups list keeps the
    // students shown as well as the group's own row.
    if (GestionElevesActive() && infos.Selection.Nombre > 0 &&
        fag::Localiser(GenreCourant(), infos.Selection.Elements[0], premier) && premier.PremierGenre == 1) {
        // Created on first need by its registered name, and refreshed on later calls. The result
        // may be null, so it is tested before use.
        if (!FEleves) {
            FEleves = CreerClasseAffichage("TFicheAffEleves");
            if (FEleves) {
                FEleves->setParent(FPanelEleve);
                // Qt hides a widget when its parent changes, so it must be shown afterwards.
                FEleves->show();
            }
        } else if (auto* f = qobject_cast<TFormAffichageVOK*>(FEleves.get()))
            f->Actualiser(0);
        FPanelEleve->show();
        return;
    }
    CacherFenetreEleves();
}

void TFicheAffGroupe::CacherFenetreEleves()
{
    FPanelEleve->hide();
    if (FEleves) {
        FEleves->hide();
        // Gives up ownership before the deferred deletion, so the object is not deleted twice. The
        // pointer is null at once, and the next need creates a new window; the old one goes when
        // the event loop runs, not in the middle of one of its own events.
        FEleves.release()->deleteLater();
    }
}

void TFicheAffGroupe::SortieComposanteDeGroupe()
{
    CacherFenetreEleves();
    LibererComposantesDuGroupe();
}

bool TFicheAffGroupe::ListeSurRequeteEdition() const
{
    if (fag::EnConsultation())
        return false;
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    if (infos.Selection.Nombre == 0)
        return false;
    // The first element must be a group's own row and the others components of that same group.
    // Group 12 followed by two of its classes is accepted; two groups, or a component of another
    // group, are not.
    fag::ElementLocalise premier;
    if (!fag::Localiser(GenreCourant(), infos.Selection.Elements[0], premier) || premier.DernierGenre != 1)
        return false;
    for (uint32_t i = 1; i < infos.Selection.Nombre; ++i) {
        fag::ElementLocalise e;
        if (!fag::Localiser(GenreCourant(), infos.Selection.Elements[i], e) || e.DernierGenre == 1 ||
            e.Premiere != premier.Premiere)
            return false;
    }
    return true;
}

void TFicheAffGroupe::OuvrirChoixComposantes()
{
    // The test is repeated here because the window is opened by an edit routine, whatever the list
    // asked before.
    if (FGroupe == 0 || !ListeSurRequeteEdition())
        return;
    // Without this hook no group is held back.
    const auto& nonEditable = CrochetsDuGroupeEtComposante().GroupeNonEditable;
    if (nonEditable && nonEditable(FGroupe)) {
        AfficherMessage(true, TraduireCle("FicAffGroupeEtComposanteGroupeNonEditable"),
                        TraduireCle("FicAffGroupeEtComposanteTitreGroupeNonEditable"), 0, BoutonsMessage::OK, nullptr,
                        0, 0, 0, true);
        return;
    }
    // The choice window is shared with other uses; one still open is cancelled before being
    // prepared anew.
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    // Emptied first, so that nothing from an earlier use remains beside the group being edited.
    f.Contexte = {};
    f.Contexte.GroupeEdite = FGroupe;
    f.Preparer(7, 0, false, false, false);
    f.SetCaption(TexteTraduit("FicAffGroupeEtComposanteAjouter"));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 200, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState e) {
            DessinerComposanteCandidate(l, ligne - l->FixedRows() + 1, rect, (e & gdSelected) != 0);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification | AvecMultiSelec);
    const int32_t lignes = f.ListeSelection->RowCount();
    // With no candidate the window does not open, unless the user pressed the creation row, where
    // an empty list is still shown.
    if (lignes <= f.ListeSelection->Liste()->FixedRows() && !FPressionSurCreation)
        return;
    PlacerAuProchainAffichage() = true;
    // The window is placed against the components list, so its corner is turned into screen
    // coordinates.
    const QPoint coin = FListeParties->mapToGlobal(QPoint(0, 0));
    if (f.Executer(QRect(coin, FListeParties->size()), lignes, {}, {}, false, true) != 1)
        return;
    FPressionSurCreation = false;
    // The choices are copied out of the selection table before anything is added, so the additions
    // do not depend on its current row.
    std::vector<std::pair<uint8_t, uint32_t>> choisis;
    for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(i)))) {
            const LigneSelection& r = *TableLignesSelection();
            // Selection by several rows can take in headings; only selectable classes (2) and
            // parts (3) are kept.
            if (r.Selectionnable != 0 && r.EstPartition == 0 && (r.Genre == 2 || r.Genre == 3))
                choisis.emplace_back(r.Genre, r.Article);
        }
    AjouterComposantesChoisies(choisis);
}

std::string TFicheAffGroupe::TitreCalendrierCandidats(uint32_t calendrier)
{
    // The two known calendars are recognised by their translated label; any other gives the word
    // for classes followed by its label.
    const std::string libelle = LibelleDuCalendrier(calendrier);
    if (libelle == TraduireCle("WinCalendrierTrimestriel"))
        return TraduireCle("FicAffGroupeEtComposanteClassesTrimestrielles");
    if (libelle == TraduireCle("WinCalendrierSemestriel"))
        return TraduireCle("FicAffGroupeEtComposanteClassesSemestrielles");
    return TraduireCle("WinConstClasses") + " " + libelle;
}

void TFicheAffGroupe::DessinerComposanteCandidate(TVokStringList* l, int32_t ligne, QRect& rect, bool selectionnee)
{
    QPainter* p = l->Canvas();
    if (p == nullptr)
        return;
    // Every way out after this line has to restore the painter, the early returns included.
    p->save();
    QFont police = p->font();
    if (EstLigneEnTete(ligne)) {
        // A calendar's header: the calendar of the class of the row under it.
        std::string texte;
        {
            // A heading has no calendar of its own, so the row below is read, which moves the
            // table. The block ends the guard before the drawing starts.
            XiPositionGuard garde(TableLignesSelection());
            if (PositionnerSurLigneListe(ligne + 1)) {
                const LigneSelection& r = *TableLignesSelection();
                const uint32_t classe = r.Genre == 3 ? ClasseDePartie(r.Article) : r.Article;
                texte = TitreCalendrierCandidats(CalendrierRessource(2, classe));
            }
        }
        p->fillRect(rect, QCouleur(clBtnFace));
        p->setPen(QCouleur(clBtnText));
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
        p->restore();
        return;
    }
    if (!PositionnerSurLigneListe(ligne)) {
        p->restore();
        return;
    }
    const LigneSelection& r = *TableLignesSelection();
    const bool choisissable = r.Selectionnable != 0;
    if (r.EstPartition != 0) {
        police.setItalic(true);
        p->setFont(police);
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString("   " + NomPartition(r.Article)),
                             DT_LEFT | DT_SINGLELINE);
    } else if (r.Genre == 2) {
        // Classes are bold; one that cannot be chosen is also italic and grey.
        police.setBold(true);
        police.setItalic(!choisissable);
        p->setFont(police);
        if (!choisissable)
            p->setPen(Qt::gray);
        QRect texte = rect;
        if (r.AvecSousLignes != 0) {
            // The class unfolds its partitions: a "+" in a box at the right.
            const QRect boite(rect.right() - 19, rect.top(), 20, rect.height());
            // QRect counts right() as the last pixel inside, so a box of 20 starting at right() -
            // 19 ends exactly on the cell's edge. The name is then cut short of it.
            DessinerTexteCellule(*p, boite, 0, 2, QStringLiteral("+"), DT_CENTER | DT_SINGLELINE);
            texte.setRight(boite.left() - 1);
        }
        DessinerTexteCellule(*p, texte, 3, 2, QString::fromStdString(NomClasse(r.Article)), DT_LEFT | DT_SINGLELINE);
    } else {
        // A part: a square of its partition's colour, then its name.
        const QRect carre(rect.left() + 24, rect.top() + 5, 5, 7);
        p->fillRect(carre, QCouleur(static_cast<TColor>(CouleurPartiesPartition(PartitionDePartie(r.Article)))));
        police.setItalic(true);
        p->setFont(police);
        // The order of the tests decides: a selected row is white whether or not it can be chosen.
        p->setPen(selectionnee ? QColor(Qt::white) : choisissable ? QColor(Qt::blue) : QColor(Qt::gray));
        QRect texte = rect;
        texte.setLeft(carre.right() + 1);
        DessinerTexteCellule(*p, texte, 0, 2, QString::fromStdString(" " + NomPartie(r.Article, 0)),
                             DT_LEFT | DT_SINGLELINE);
    }
    p->restore();
}

bool TFicheAffGroupe::AjouterComposantesChoisies(const std::vector<std::pair<uint8_t, uint32_t>>& choisis)
{
    if (FGroupe == 0 || choisis.empty())
        return false;
    bool rester = true;
    // The call can clear `rester`, in which case the list is not refreshed although the components
    // were added; the answer still says they were.
    const bool fait = AjouterComposantesAuGroupe(choisis, FGroupe, rester);
    if (fait && rester)
        AfficherComposantes();
    return fait;
}

void TFicheAffGroupe::ListePartiesDeGroupeSurSuppression()
{
    if (fag::EnConsultation() || FGroupe == 0 || FListeParties->NombreLignesSelectionnees() == 0)
        return;
    const size_t i = static_cast<size_t>(FListeParties->LigneSelectionnee(1));
    if (i < 1 || i > ComposantesDuGroupe.size())
        return;
    // A copy, so that the row stays valid should ComposantesDuGroupe be rebuilt during the
    // removal.
    const LigneComposanteGroupe c = ComposantesDuGroupe[i - 1];
    if (RetirerComposante(c.Genre, c.Composante, FGroupe)) {
        // The selection is kept by row: after removing row 2 of three, row 2 would be the former
        // third component. It is emptied before the list is refilled.
        FListeParties->ViderSelection();
        AfficherComposantes();
    }
}

// ---- Groups of the selection

void TFicheAffGroupe::RemplirGroupesVS()
{
    // Builds the groups of any selected element and the groups common to them. If the first is in
    // groups 4 and 9 and the second in 9 and 11, FGroupesSelection gets 4, 9 and 11, and
    // FGroupesCommuns keeps 9.
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    FGroupesSelection.clear();
    FGroupesCommuns.clear();
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        fag::ElementLocalise e;
        if (!fag::Localiser(GenreCourant(), infos.Selection.Elements[i], e))
            continue;
        // The groups of this one element, in number order. A group reached both through the class
        // and through one of its parts is kept once.
        std::vector<uint32_t> siens;
        const auto prendre = [&](uint8_t genre, uint32_t r) {
            // The walk leaves the group table on the group visited, whose number is read there;
            // returning false lets the walk go on.
            ParcourirGroupesDeComposante(genre, r, [&] {
                fag::Ajouter(siens, XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
                return false;
            });
        };
        prendre(e.DernierGenre, e.Derniere);
        // A class brings the groups of its parts.
        if (e.DernierGenre == GenreRessource::Classe)
            for (uint32_t p : PartiesDeLaClasse(e.Derniere))
                prendre(GenreRessource::Partie, p);
        if (i == 0)
            FGroupesCommuns = siens;
        else
            std::erase_if(FGroupesCommuns, [&](uint32_t g) { return !std::binary_search(siens.begin(), siens.end(), g); });
        // The union is in number order up to this point, as Ajouter requires. Once sorted by name
        // below, the vector can take no further insertion that way.
        for (uint32_t g : siens)
            fag::Ajouter(FGroupesSelection, g);
    }
    // Groups in name order, as the group table's name index lists them.
    std::stable_sort(FGroupesSelection.begin(), FGroupesSelection.end(),
                     [](uint32_t a, uint32_t b) { return groupes::NomGroupe(a) < groupes::NomGroupe(b); });
    const int32_t n = static_cast<int32_t>(FGroupesSelection.size());
    // Picked rows are remembered by number, so a different count of groups drops them; with the
    // same count they are kept.
    if (n != FListeGroupesVS->RowCount() - FListeGroupesVS->Liste()->FixedRows())
        FListeGroupesVS->ViderSelection();
    FListeGroupesVS->InitialiserLignes(n, 2, 0);
}

void TFicheAffGroupe::ActualiserGroupesDeLaSelection()
{
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    // With nothing selected the vectors are emptied along with the list, so that no row of the
    // previous selection can be drawn.
    if (infos.Selection.Nombre == 0) {
        FFenetreGroupesVS->hide();
        FFenetrePartiesVS->hide();
        FBoutonIdentifier->hide();
        FMessageGroupes->show();
        FGroupesSelection.clear();
        FGroupesCommuns.clear();
        FPartiesDesGroupes.clear();
        FListeGroupesVS->InitialiserLignes(0, 2, 0);
        return;
    }
    RemplirGroupesVS();
    FFenetreGroupesVS->show();
    FBoutonIdentifier->show();
    FMessageGroupes->hide();
    // The groups have just been replaced, so the same picked rows may now mean other groups; the
    // choice and the components list are worked out again.
    GererSelectionListeGroupesDeLaClasse();
}

void TFicheAffGroupe::RemplirPartiesVS()
{
    FPartiesDesGroupes.clear();
    FClasseDeLaSelection = 0;
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    fag::ElementLocalise seul;
    // The class is taken from the first half of the element, so a selected part also puts the rows
    // of its class in bold.
    if (infos.Selection.Nombre == 1 && fag::Localiser(GenreCourant(), infos.Selection.Elements[0], seul))
        FClasseDeLaSelection = seul.Premiere;
    for (uint32_t g : FGroupesChoisis)
        ParcourirComposantesDuGroupe(
            g,
            [&](const TVisiteRessource& v) {
                LignePartieGroupe l;
                l.Groupe = g;
                // For a whole class neither part nor partition is set; the sort and the drawing
                // recognise it by Partie 0.
                if (v.Genre == GenreRessource::Classe)
                    l.Classe = v.Ressource;
                else {
                    l.Partie = v.Ressource;
                    l.Classe = ClasseDePartie(v.Ressource);
                    l.Partition = PartitionDePartie(v.Ressource);
                }
                FPartiesDesGroupes.push_back(l);
                return false;
            },
            nullptr);
    // By group, class and part in name order.
    std::stable_sort(FPartiesDesGroupes.begin(), FPartiesDesGroupes.end(), [](const auto& a, const auto& b) {
        // A whole class has an empty part name and so sorts ahead of the parts of the same class
        // in that group.
        const auto cle = [](const LignePartieGroupe& l) {
            return std::tuple(groupes::NomGroupe(l.Groupe), NomClasse(l.Classe),
                              l.Partie != 0 ? NomPartie(l.Partie, 0) : std::string());
        };
        return cle(a) < cle(b);
    });
    FListePartiesVS->InitialiserLignes(static_cast<int32_t>(FPartiesDesGroupes.size()), 2, 0);
}

void TFicheAffGroupe::GererSelectionListeGroupesDeLaClasse()
{
    // The selection of the groups genre is emptied and then rebuilt from the picked rows, of which
    // only the extracted groups enter it.
    ViderSelectionGenre(fag::GenreGroupes);
    FListePartiesVS->ViderSelection();
    FGroupesChoisis.clear();
    if (FListeGroupesVS->NombreLignesSelectionnees() > 0 && GenreCourant() == fag::GenreClasses) {
        for (int32_t i = 1; i <= FListeGroupesVS->NombreLignesSelectionnees(); ++i) {
            const size_t r = static_cast<size_t>(FListeGroupesVS->LigneSelectionnee(i));
            // Rows count from 1; one left over from a longer list is passed over.
            if (r < 1 || r > FGroupesSelection.size())
                continue;
            const uint32_t g = FGroupesSelection[r - 1];
            fag::Ajouter(FGroupesChoisis, g);
            uint32_t code = 0;
            // A group's own code names it as both first and last element, with genre 1 twice,
            // which matches what Localiser reports for a group's row.
            if (fag::GroupeExtrait(g) && CoderCodeGroupe(g, 1, g, 1, code))
                AjouterDansListeTrieeSansDoublon(code, InfosGenre(fag::GenreGroupes).Selection);
        }
        RemplirPartiesVS();
        FFenetrePartiesVS->show();
    } else {
        FPartiesDesGroupes.clear();
        FFenetrePartiesVS->hide();
    }
    FBoutonIdentifier->setEnabled(FGroupesChoisis.size() == 2 && !fag::EnConsultation());
    const TypeInfosListe& infos = InfosGenre(GenreCourant());
    std::string titre;
    if (infos.Selection.Nombre == 1) {
        const uint32_t code = infos.Selection.Elements[0];
        // The code holds the class in its low 16 bits and the part above them: 0x0005000C is part
        // 5 of class 12 and gives the part's name, 0x0000000C gives the name of class 12.
        titre = (code > 0xFFFF ? NomPartie(code >> 16, 0) : NomClasse(code & 0xFFFF)) + " - " +
                TraduireCle("FicAffGroupeEtComposanteLesGroupes");
    } else
        titre = " " + TraduireCle("FicAffGroupeEtComposanteLesGroupesDeLaSelection");
    FTitreGroupesVS->SetCaption(QString::fromStdString(titre));
}

void TFicheAffGroupe::BoutonIdentifierGroupesClick()
{
    // The click checks again what enabled the button, since the two indices below need exactly two
    // groups.
    if (FGroupesChoisis.size() != 2 || fag::EnConsultation())
        return;
    // The groups are passed in number order, not in the order they were picked. Without the hook
    // the button does nothing.
    if (const auto& identifier = CrochetsDuGroupeEtComposante().IdentifierGroupes)
        identifier(FGroupesChoisis[0], FGroupesChoisis[1]);
}

void InscrireFicheAffGroupe()
{
    VOK_UNITE_INSCRITE();
    CrochetsGroupeEtComposante& k = CrochetsDuGroupeEtComposante();
    // Returns 1 for yes, 0 for no and -1 for any other way of closing. The two flags give the
    // starting state of the boxes and receive their final state, whatever the answer.
    k.QuestionAvecDeuxCases = [](const std::string& texte, const std::string& case1, bool& coche1,
                                 const std::string& case2, bool& coche2) {
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, nullptr);
        boite.SetMessage(QString::fromStdString(texte));
        boite.AjouterCaseACocher(QString::fromStdString(case1), 0, QStringLiteral("Case1"), -1, coche1, nullptr);
        boite.AjouterCaseACocher(QString::fromStdString(case2), 0, QStringLiteral("Case2"), -1, coche2, nullptr);
        boite.Executer();
        coche1 = boite.CaseCochee(QStringLiteral("Case1"));
        coche2 = boite.CaseCochee(QStringLiteral("Case2"));
        const int32_t r = ResultatModal(boite.BoutonPresse());
        return r == ResultatMessage::Oui ? 1 : r == ResultatMessage::Non ? 0 : -1;
    };
    // The grid's hook is read when the list is asked for, not at registration, so it may be set
    // later; if it is empty nothing is shown.
    k.AfficherListeCours = [] {
        if (const auto& afficher = CrochetsDeFenetreGrilleZoom().AfficherAffichage)
            afficher("VOK.COURS.LISTE");
    };
    // Registers a maker, so a new window is built on each request and handed to the caller, who
    // owns it.
    InscrireClasseAffichage("TFicheAffGroupe", [] { return std::make_unique<TFicheAffGroupe>(); });
}
