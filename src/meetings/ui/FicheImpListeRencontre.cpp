/*
 * Prints meetings in two ways: the list the meetings display currently holds, and separate lists
 * for chosen teachers or students' families. Both forms fill their rows in DisposerLignes, and a
 * shared base class then draws them cell by cell from the current row, FCourante. The second form
 * rebuilds the shared meetings content for each list it lays out, so the base refreshes the
 * displays once the rows are ready. Title rows must be drawn before the legend, which reuses the
 * priority title as it was cut to fit. The options for teachers' first names sit in a small panel
 * object that loads, shows and saves its own two values.
 */
#include "meetings/ui/FicheImpListeRencontre.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <array>
#include <utility>

namespace fiche_imp_liste_rencontre {

using G = GenreLigneImpRencontre;
namespace GA = GenreAffichageRencontres;

// These formats are combined flags. CentreHaut is Centre without the vertical centring flag, which
// leaves the text at the top of its cell.
constexpr uint16_t Centre = FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t CentreHaut = FormatTexteBande::Centre | FormatTexteBande::LigneSeule;
constexpr uint16_t Gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t Droite = FormatTexteBande::Droite | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;

// The ten columns, by weight out of their sum.
enum Colonne : size_t { Heure, Duree, Priorite, Professeur, VoeuProfesseur, Eleve, Responsables, VoeuParents, Matiere, Salle };
// The order must follow the Colonne enum, since a column's number is its index here. The weights
// add up to 1130, so Responsables, at 300, takes about 27% of the printable width. The size of
// this vector also serves as the last column number for cells that span the full row.
const std::vector<int32_t> Poids = {90, 60, 30, 180, 30, 200, 300, 30, 150, 60};

// Settings common to both forms. With parFamilles the window offers the choice of resources and is
// 441 high instead of 354 to make room for it.
TParametresFicheImpListe Parametres(bool parFamilles)
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpListeRencontreImpressionListe";
    p.CleTitrePage = "FicImpListeRencontreListe";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.AvecRessources = parFamilles;
    p.SansChoixTout = true;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumListeRencontres;
    p.Largeur = 553;
    p.Hauteur = parFamilles ? 441 : 354;
    return p;
}

// The title is translated when the callback runs, not when it is installed. The lambda keeps the
// cleTitre pointer itself, so the key must outlive the form; a string literal does.
void InitialiserEntete(TQxSkinImprimante* imprimante, const char* cleTitre)
{
    imprimante->OnInitialiserLesParametres = [imprimante, cleTitre](QObject*) {
        imprimante->SetDateAffichage(true);
        imprimante->SetEnteteAffichage(true);
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_TitrePage(TraduireCle(cleTitre));
        imprimante->SetA_PiedPage(std::string());
    };
}

// The hook may be unset, and calling an empty one would fail, so its presence is tested first and
// an unset hook counts as false.
bool AccessibiliteCouleur()
{
    const auto& accessibilite = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return accessibilite && accessibilite();
}

} // namespace fiche_imp_liste_rencontre
namespace filr = fiche_imp_liste_rencontre;

// Gives either the students selected in the displays or those of the current session that pass the
// class filter. The second form also calls it with false to count them and to detect an empty
// print.
std::vector<uint32_t> ElevesImpressionRencontres(bool selection)
{
    if (selection)
        return SelectionsAffichage().Eleves;
    std::vector<uint32_t> eleves;
    for (const TEleveDeSession& e : ElevesDeSessionRencontre(SessionRencontreCourante(), ClasseFiltreRencontre()))
        eleves.push_back(e.Eleve);
    return eleves;
}

// Fills a local teachers' content, so the one shown on screen keeps its rows and its sort. A
// colonneTri of 0 falls back to the name column. The content is released by hand before returning,
// so an early return added here would have to release it too.
std::vector<uint32_t> ProfesseursImpressionRencontres(bool selection, uint8_t colonneTri)
{
    std::vector<uint32_t> professeurs;
    TypeContenuListeProfesseurs contenu;
    {
        // This block ends the guard's life before the content is released below.
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, colonneTri != 0 ? colonneTri : IndiceColonneProfesseurs("ColProfNom"),
                                       selection ? SourceProfesseurs::Selection : SourceProfesseurs::Rencontres);
        const uint32_t n = NombreLignesProfesseurs(contenu);
        // Positions start at 1 and run to n inclusive. A position that gives 0 has no teacher and
        // is skipped, so the result can be shorter than n.
        for (uint32_t position = 1; position <= n; ++position)
            if (const uint32_t p = ProfesseurALaPosition(contenu, position))
                professeurs.push_back(p);
    }
    LibererContenuListeProfesseurs(contenu);
    return professeurs;
}

// ---- The first-name panel --------------------------------------------------------------------------------------

TPanneauPrenomProfesseur::TPanneauPrenomProfesseur(QWidget* parent)
{
    // The panel is a Qt child of the given parent and the boxes are children of the panel, so Qt
    // deletes them with their parent and this object must not. It stays hidden until it is placed
    // among the print options.
    FPanneau = new TQxSkinPanel(parent);
    FPanneau->setObjectName(QStringLiteral("QxSkinPanelPrenomProf"));
    FPanneau->SetBevelOuter(TBevelCut::bvNone);
    FPanneau->resize(500, 44);
    FPanneau->hide();
    FCheckPrenom = new TQxSkinCheckBox(FPanneau);
    FCheckPrenom->setObjectName(QStringLiteral("CheckBoxPrenomProf"));
    FCheckPrenom->setGeometry(10, 4, 480, 17);
    FCheckInitiale = new TQxSkinCheckBox(FPanneau);
    FCheckInitiale->setObjectName(QStringLiteral("QxSkinCheckBoxInitialePrenomProf"));
    FCheckInitiale->setGeometry(26, 24, 464, 17);
    // Montrer is called here because the first box decides whether the second one can be used.
    FCheckPrenom->OnClick = [this](QObject*) {
        FPrenom = FCheckPrenom->Checked();
        Montrer();
    };
    FCheckInitiale->OnClick = [this](QObject*) { FInitiale = FCheckInitiale->Checked(); };
}

// Reads the values before calling Montrer, which copies them to the boxes. With no stored value,
// first names are printed in full: the first option defaults to true and the initial to false.
void TPanneauPrenomProfesseur::Charger(TProprietes& p)
{
    FPrenom = p.LireBooleen("B_PrenomProf", true);
    FInitiale = p.LireBooleen("B_InitialePrenomProf", false);
    FCheckPrenom->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesImprimerPrenomProf"));
    FCheckInitiale->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesQueInitialePrenomProf"));
    Montrer();
}

// The keys must stay the same as those read in Charger, or the choices would be lost at the next
// opening.
void TPanneauPrenomProfesseur::Enregistrer(TProprietes& p) const
{
    p.Ajouter("B_PrenomProf", ValeurBooleen(FPrenom));
    p.Ajouter("B_InitialePrenomProf", ValeurBooleen(FInitiale));
}

// Puts the panel in the options tab, at index 2 of the page control, and gives that tab its title.
// The owning form calls it after Charger, once the captions are set.
void TPanneauPrenomProfesseur::Placer(TQxSkinImprimante& imprimante)
{
    imprimante.SetOptions_Affichage(true);
    imprimante.PageControl->setTabText(2, TexteTraduit("WinImpressionContenu"));
    imprimante.AjouterOption(FPanneau);
    FPanneau->move(0, 0);
}

// Brings the boxes in line with the fields. It runs from a click handler, hence the setter without
// notification. Unticking the first name only disables the second box: FInitiale keeps its value
// and comes back when the first is ticked again.
void TPanneauPrenomProfesseur::Montrer()
{
    FCheckPrenom->CocherSansNotification(FPrenom);
    FCheckInitiale->CocherSansNotification(FInitiale);
    FCheckInitiale->setEnabled(FPrenom);
}

// ---- The lists' rows and cells ---------------------------------------------------------------------------------

TFicheImpListesRencontres::TFicheImpListesRencontres(const TParametresFicheImpListe& parametres, bool parFamilles,
                                                     QWidget* owner)
    : TFicheImpLignesDisposees(parametres, owner), FParFamilles(parFamilles)
{
    filr::InitialiserEntete(Imprimante(), "FicImpListeRencontreListe");
}

TFicheImpListesRencontres::~TFicheImpListesRencontres() = default;

// The base result is computed before the local object is destroyed, so its destructor refreshes
// the displays after the rows are prepared, and also if the preparation throws. Calling the
// refresh before the return would show the displays too early, while the shared content is still
// to be rebuilt.
uint32_t TFicheImpListesRencontres::PreparerLignes()
{
    struct TActualiser {
        ~TActualiser() { ActualiserAffichagesRencontres(); }
    } actualiser;
    return TFicheImpLignesDisposees::PreparerLignes();
}

// Starts from an empty band so that a second run does not add the columns twice. The stored
// priority title is cleared as well, because the new widths may cut it differently.
void TFicheImpListesRencontres::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    FTitrePriorite.clear();
    AjouterColonnes(bande, LargeursPonderees(Rapport().LargeurImprimable, filr::Poids),
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                           const TEtatLigne&) { DessinerCellule(b, ligne, canevas, rect, colonne); });
}

// Called for each cell and dispatches on the kind of the current row. Kinds that span the full
// width draw everything from the Heure column and return at once for the others, otherwise the
// same text would be painted ten times.
void TFicheImpListesRencontres::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                const QRect& rect, size_t colonne)
{
    const TLigneImpRencontre& l = *FCourante;
    const int32_t derniere = int32_t(filr::Poids.size());
    switch (l.Genre) {
    case filr::G::Blanche:
        return;
    case filr::G::Titres1:
    case filr::G::Titres2:
        DessinerTitres(bande, ligne, canevas, rect, colonne);
        return;
    case filr::G::Rencontre:
        DessinerRencontre(bande, canevas, rect, colonne);
        return;
    case filr::G::Titre: {
        if (colonne != filr::Heure)
            return;
        // The title covers columns 1 to 10 and two rows, starting with this one. Column numbers in
        // these band calls start at 1, whereas the enum starts at 0. The text of the title travels
        // in the row's Heure field.
        const QRect cellule = bande.RectCellules(rect, 1, derniere, int32_t(ligne), 2);
        bande.PeindreFond(canevas, cellule, clWhite, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        // The title is one point larger than the body, so a body of 8 gives a title of 9. The size
        // is changed after AppliquerPolice, which sets the font being copied here.
        QFont police = canevas.font();
        police.setPointSize(Rapport().PoliceTaille + 1);
        canevas.setFont(police);
        TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0), QString::fromStdString(l.Heure), filr::Gauche,
                                 true, QStringLiteral("."));
        return;
    }
    case filr::G::Legende: {
        if (colonne != filr::Heure)
            return;
        // With the blank row above it, unless a small page put that row on the page before.
        const int32_t haut = ligne > 1 ? int32_t(ligne) - 1 : int32_t(ligne);
        // On row 12 the cell starts at row 11 and is 2 rows high; on row 1 it starts at row 1 and
        // is 1 row high.
        const QRect cellule = bande.RectCellules(rect, 1, derniere, haut, int32_t(ligne) - haut + 1);
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0),
                                 FTitrePriorite + QStringLiteral(" : ") + QString::fromStdString(l.Heure), filr::Gauche,
                                 false, QString());
        return;
    }
    }
}

// Draws a heading two rows high. Teacher and guardians have a group title over two columns in the
// first row, then a title for the name and one for the wish below it. The other columns have one
// cell covering both rows.
void TFicheImpListesRencontres::DessinerTitres(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                               const QRect& rect, size_t colonne)
{
    const TLigneImpRencontre& l = *FCourante;
    const bool t1 = l.Genre == filr::G::Titres1;
    // The group titles of the first list sit at the top of their cell.
    const uint16_t groupe = FParFamilles ? filr::Centre : filr::CentreHaut;
    QRect cellule = rect;
    QString texte;
    uint16_t format = filr::Centre;
    switch (colonne) {
    case filr::Professeur:
    case filr::Responsables:
        if (t1) {
            // Widens the cell over the wish column that follows: Professeur is 3 in the enum, so
            // it covers columns 4 to 5, and Responsables, at 6, covers 7 to 8.
            bande.RectColonnes(cellule, int32_t(colonne) + 1, int32_t(colonne) + 2);
            texte = QString::fromStdString(colonne == filr::Professeur ? l.Professeur : l.Responsables);
        } else
            texte = QString::fromStdString(colonne == filr::Professeur ? l.Professeur : l.Responsables);
        format = groupe;
        break;
    case filr::VoeuProfesseur:
    case filr::VoeuParents:
        // The group title already covers this place in the first row; drawing here would paint
        // over it.
        if (t1)
            return;
        texte = QStringLiteral("Des.");
        format = groupe;
        break;
    default: {
        // The cell drawn with the first heading row reaches down over the second, so nothing is
        // left to draw there.
        if (!t1)
            return;
        bande.RectLignes(cellule, int32_t(ligne), int32_t(ligne) + 1);
        // Indexed by column. The null entries are the columns handled by the cases above and the
        // priority, whose title is translated instead; a column added to the enum needs its entry
        // here before it can reach this branch.
        const std::array<const std::string*, 10> textes = {&l.Heure, &l.Duree, nullptr, nullptr, nullptr,
                                                           &l.Eleve, nullptr,  nullptr, &l.Matiere, &l.Salle};
        texte = colonne == filr::Priorite ? TexteTraduit("FicAffListeRencontrePriorite")
                                          : QString::fromStdString(*textes[colonne]);
        break;
    }
    }
    // Cut here, so that the legend names the priority as its title reads.
    bande.AppliquerPolice(canevas, clBlack, true, false);
    // The cut measures the text in the canvas font, so the bold font has to be applied before it.
    // The margin is 2 on each side.
    TQRVCLBande::TronquerTexte(texte, canevas, cellule.adjusted(2, 0, -2, 0), QStringLiteral("."));
    if (colonne == filr::Priorite)
        FTitrePriorite = texte;
    bande.DessinerCellule(canevas, cellule, texte, format, BorduresBande::Toutes, clSilver, true, false, clBlack, false);
}

// Draws one meeting, with its text in the colour of the meeting's state. The lambda serves the
// plain text columns; duration, priority and wishes need their own drawing.
void TFicheImpListesRencontres::DessinerRencontre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                  size_t colonne)
{
    const TLigneImpRencontre& l = *FCourante;
    const TColor couleur = TColor(CouleurTexteEtatRencontre(l.Etat, filr::AccessibiliteCouleur()));
    const auto texte = [&](const std::string& t, uint16_t format) {
        bande.DessinerCellule(canevas, rect, QString::fromStdString(t), format, BorduresBande::Toutes, clWhite, false,
                              false, couleur, true);
    };
    switch (colonne) {
    case filr::Heure:
        // States 1 to 3 align the hour to the right and the others to the left: a state of 2 goes
        // right, a state of 0 or 4 goes left.
        texte(l.Heure, l.Etat >= 1 && l.Etat <= 3 ? filr::Droite : filr::Gauche);
        return;
    case filr::Duree: {
        bande.AppliquerPolice(canevas, couleur, false, false);
        QString duree = QString::fromStdString(l.Duree);
        // The text is cut before the trailing space is added, so the space that keeps it off the
        // right border is not lost in the cut.
        TQRVCLBande::TronquerTexte(duree, canevas, rect.adjusted(2, 0, -2, 0), QStringLiteral("."));
        bande.DessinerCellule(canevas, rect, duree + QLatin1Char(' '), filr::Droite, BorduresBande::Toutes, clWhite,
                              false, false, couleur, false);
        return;
    }
    case filr::Priorite:
        // Priorities are stored from 0 and printed from 1, so 0 reads "1". This branch prints any
        // value, in bold black whatever the meeting's state.
        if (!FParFamilles) {
            bande.DessinerCellule(canevas, rect, QString::number(l.Priorite + 1), filr::Centre, BorduresBande::Toutes,
                                  clWhite, true, false, clBlack, true);
            return;
        }
        // In the duration's font, on the page's own background.
        bande.AppliquerPolice(canevas, couleur, false, false);
        // A stored 7 prints "8", while 8 and above leave the cell blank.
        TQRVCLBande::EcrireTexte(canevas, rect, l.Priorite < 8 ? QString::number(l.Priorite + 1) : QString(),
                                 filr::Centre, true, QStringLiteral("."));
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
        return;
    case filr::VoeuProfesseur:
    case filr::VoeuParents: {
        // The order matters: background first, then the picture, then the borders, so that neither
        // covers the lines. A wish with no picture name still gets its white, bordered cell.
        bande.PeindreFond(canevas, rect, clWhite, true);
        const std::string image = ImageVoeuRencontre(colonne == filr::VoeuProfesseur ? l.VoeuProfesseur : l.VoeuParents);
        if (!image.empty()) {
            QRect carre = rect;
            TQRVCLReport::CarreCentre(carre, 0.75);
            Rapport().DessinerImage(canevas, carre, ImageRessource(image), clWhite);
        }
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
        return;
    }
    case filr::Professeur: texte(l.Professeur, filr::Gauche); return;
    case filr::Eleve: texte(l.Eleve, filr::Gauche); return;
    case filr::Responsables: texte(l.Responsables, filr::Gauche); return;
    case filr::Matiere: texte(l.Matiere, filr::Gauche); return;
    case filr::Salle: texte(l.Salle, filr::Gauche); return;
    default: return;
    }
}

// ---- The meetings list display's print -------------------------------------------------------------------------

TFicheImpListeRencontre::TFicheImpListeRencontre(QWidget* owner)
    : TFicheImpListesRencontres(filr::Parametres(false), false, owner)
{
    // This list accepts font sizes from 1 to 30, a wider range than the 5 to 20 of the form by
    // teacher or family.
    Imprimante()->SetTailleFontMin(1);
    Imprimante()->SetTailleFontMax(30);
    // Tested once, when the form is built: with no meeting in the display, the form carries the
    // message that there is nothing to print.
    if (NombreLignesRencontres() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpListeRencontre::~TFicheImpListeRencontre() = default;

// Lays out the shared content as it stands, without rebuilding or sorting it, so the print follows
// the display's own rows and order. The empty string means that the list has no title.
std::vector<TLigneImpRencontre> TFicheImpListeRencontre::DisposerLignes(uint32_t N)
{
    TLignesImpRencontres lignes(N, 7);
    lignes.AjouterListe(std::string());
    return lignes.Prendre();
}

// ---- The meetings of each teacher or family --------------------------------------------------------------------

TFicheImpListeRencontreParentsProfesseur::TFicheImpListeRencontreParentsProfesseur(uint8_t genre, QWidget* owner)
    : TFicheImpListesRencontres(filr::Parametres(true), true, owner), FProfesseurs(genre == filr::GA::Professeurs),
      FPrenom(this)
{
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->SetTailleFontMin(5);
    imprimante->SetTailleFontMax(20);
    // For teachers the test looks at the rows of their display, for families at the students of
    // the session under the class filter. The selection plays no part in it.
    const bool vide = FProfesseurs ? NombreLignesProfesseurs(ContenuListeProfesseurs) == 0
                                   : ElevesImpressionRencontres(false).empty();
    if (vide)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    // Built hidden as a child of the form, then handed to the base through CadreContenu. Its
    // captions are set later, in ChargerOptionsFiche.
    FGroupBoxOption = new TQxSkinGroupBox(this);
    FGroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
    FGroupBoxOption->resize(533, 40);
    FGroupBoxOption->hide();
    FCheckUnElement = new TQxSkinCheckBox(FGroupBoxOption);
    FCheckUnElement->setObjectName(QStringLiteral("CheckBoxUnElementParPage"));
    FCheckUnElement->setGeometry(10, 16, 500, 17);
    FCheckUnElement->OnClick = [this](QObject*) { FUnElementParPage = FCheckUnElement->Checked(); };
}

TFicheImpListeRencontreParentsProfesseur::~TFicheImpListeRencontreParentsProfesseur() = default;

QWidget* TFicheImpListeRencontreParentsProfesseur::CadreContenu() const { return FGroupBoxOption; }

// Gives the numbers for the selected and the listed elements, teachers or students according to
// the form. The total is 0 because the settings leave out the choice of everything.
void TFicheImpListeRencontreParentsProfesseur::CompterRessources(int32_t& selection, int32_t& extraction,
                                                                  int32_t& tout)
{
    const TSelectionsAffichage s = SelectionsAffichage();
    selection = int32_t(FProfesseurs ? s.Professeurs.size() : s.Eleves.size());
    extraction = int32_t(FProfesseurs ? NombreLignesProfesseurs(ContenuListeProfesseurs)
                                      : ElevesImpressionRencontres(false).size());
    tout = 0;
}

// One element per page is the default. The box is set without notification since the field already
// holds the value.
void TFicheImpListeRencontreParentsProfesseur::ChargerOptionsFiche(TProprietes& p)
{
    FUnElementParPage = p.LireBooleen("UnElementParPage", true);
    FCheckUnElement->CocherSansNotification(FUnElementParPage);
    FGroupBoxOption->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpListeRencontreOption") + QStringLiteral(" "));
    FCheckUnElement->SetCaption(TexteTraduit(FProfesseurs ? "FicImpListeRencontreUnProfesseurParPage"
                                                          : "FicImpListeRencontreUnEleveParPage"));
    FPrenom.Charger(p);
    FPrenom.Placer(*Imprimante());
}

void TFicheImpListeRencontreParentsProfesseur::EnregistrerOptionsFiche(TProprietes& p)
{
    p.Ajouter("UnElementParPage", ValeurBooleen(FUnElementParPage));
    FPrenom.Enregistrer(p);
}

// Read at each call, so it follows the current choice between selection and list.
std::vector<uint32_t> TFicheImpListeRencontreParentsProfesseur::Elements() const
{
    const bool selection = Imprimante()->RessourceSelection();
    // The teachers in the order their display shows them.
    return FProfesseurs ? ProfesseursImpressionRencontres(selection, ContenuListeProfesseurs.Colonne)
                        : ElevesImpressionRencontres(selection);
}

// Each list goes through the shared meetings content, which is why the rows have to be taken from
// it before the next list is started.
std::vector<TLigneImpRencontre> TFicheImpListeRencontreParentsProfesseur::DisposerLignes(uint32_t N)
{
    const std::vector<uint32_t> elements = Elements();
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    const uint8_t genre = FProfesseurs ? filr::GA::Professeurs : filr::GA::Eleves;
    const std::string& tri = FProfesseurs ? a.TriListeProfesseur : a.TriListeAutres;
    TLignesImpRencontres lignes(N, FPrenom.FormeNom());
    // The four steps depend on their order: start a new content, add the meetings, sort them, then
    // turn them into rows. Sorting after AjouterListe would have no effect on the rows already
    // taken.
    const auto liste = [&](const std::function<void()>& ajouter, const std::string& titre) {
        CreerContenuListeRencontres();
        ajouter();
        TrierContenuListeRencontres(tri, genre);
        lignes.AjouterListe(titre);
    };
    if (FProfesseurs) {
        // With three teachers and the box ticked this gives three titled lists; unticked, one
        // untitled list with their meetings sorted together. A single teacher gets a titled list
        // in both cases.
        if (FUnElementParPage || elements.size() == 1) {
            for (uint32_t p : elements)
                liste([p] { AjouterRencontresProfesseur(p, false); }, TitreListeRencontresProfesseur(p));
        } else
            liste([&] {
                for (uint32_t p : elements)
                    AjouterRencontresProfesseur(p, false);
            }, std::string());
        return lignes.Prendre();
    }
    const auto separes = [](uint32_t eleve) { return SituationResponsablesEleve(eleve) == 2; };
    // With the box unticked, a single student is given titled lists only if the meetings are not
    // separate; otherwise the student goes through the untitled list below.
    if (FUnElementParPage || (elements.size() == 1 && !RencontresSepareesEleve(elements[0]))) {
        for (uint32_t e : elements) {
            const uint32_t r1 = Responsable1Eleve(e), r2 = Responsable2Eleve(e);
            // A student in situation 2 gets two lists, one for each guardian, and the 0 passed to
            // the title stands for the guardian left out. With the box ticked, two students of
            // whom one is in this situation give three lists.
            if (separes(e)) {
                liste([e] { AjouterRencontresRessource(e, OngletResponsable::Premier, false, false); },
                      TitreListeRencontresFamille(r1, 0, e));
                liste([e] { AjouterRencontresRessource(e, OngletResponsable::Second, false, false); },
                      TitreListeRencontresFamille(0, r2, e));
            } else
                liste([e] { AjouterRencontresRessource(e, OngletResponsable::Eleve, false, false); },
                      TitreListeRencontresFamille(r1, r2, e));
        }
    } else
        liste([&] {
            // Here guardians are not split: each student's meetings are added under the Eleve tab,
            // and the sort then mixes the families.
            for (uint32_t e : elements)
                AjouterRencontresRessource(e, OngletResponsable::Eleve, false, false);
        }, std::string());
    return lignes.Prendre();
}

// Has to run before either form is requested by name; the names must match those used in the print
// definitions.
void InscrireFichesImpListeRencontre()
{
    InscrireFabriqueImpression("TFicheImpListeRencontre",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpListeRencontre>(); });
    InscrireFabriqueImpression("TFicheImpListeRencontreParentsProfesseur", [](const TDefFormImpression&) {
        // The genre is read when the form is created, not at registration, so the same entry
        // serves teachers or families according to the display current at that moment.
        return std::make_unique<TFicheImpListeRencontreParentsProfesseur>(GenreCourant());
    });
}
