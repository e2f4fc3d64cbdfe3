/*
 * Binds one model to a folding list, a totals row and two linked selectors, one of dates and one
 * of weeks. A change in either selector writes the shared start and end dates, brings the other
 * selector into line and calls Actualiser, which recomputes the model and then resets the rows. A
 * level button or a click on a row changes only the folding, so the rows are reset without a new
 * computation. The painters read the model directly by row position, so the row count must follow
 * every folding change. Entrer creates the columns and has to run before the list can show
 * anything.
 */
#include "forecast/ui/FicheAffBilanVOK.h"

#include "forecast/ui/ControlesPrevision.h"
#include "absences/GrilleAbsences.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/WinElargissementColonne.h"
#include "model/calendar/AnneeScolaire.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace fiche_aff_bilan_vok {

// The registered display, typed on the base class. A QPointer turns null by itself when its object
// is destroyed.
QPointer<TFormAffichageVOK> Instance;

using TColonne = TColonnePrevision;
// In their grid order: the three text columns, then the durations under one shared title.
constexpr std::array<TColonne, 6> Colonnes = {{{"ColMatiere", 150, "WinAffBilanVOKMatiere"},
                                               {"ColNiveau", 100, "WinAffBilanVOKNiveau"},
                                               {"ColClasse", 150, "WinAffBilanVOKClasse"},
                                               {"ColHPrevues", 100, "WinAffBilanVOKHPrevues"},
                                               {"ColHAssurees", 100, "WinAffBilanVOKHAssurees"},
                                               {"ColEcart", 100, "WinAffBilanVOKEcart"}}};
// Positions in the table above. Moving a column means changing these, the cases of TexteColonne
// and the literal 1 that stands for the level column in the drawing code.
constexpr int32_t ColMatiere = 0, ColClasse = 2, ColHPrevues = 3, ColEcart = 5;
constexpr int32_t LargeurTexte = 150;
constexpr int32_t HauteurPeriode = 58, HauteurTitre = 25, HauteurTotaux = 23 + 17;

int32_t IndiceColonne(const std::string& nom)
{
    for (size_t i = 0; i < Colonnes.size(); ++i)
        if (nom == Colonnes[i].Nom)
            return int32_t(i);
    // An unknown name gives -1, which TexteColonne turns into an empty text.
    return -1;
}

// The row's own heading, whatever its depth; TexteColonne repeats it in the columns that the
// heading covers.
std::string TexteLigne(const TLigneBilanVOK& l)
{
    return l.Genre == GenreLigneBilan::Matiere ? l.LibelleMatiere
           : l.Genre == GenreLigneBilan::Niveau ? TexteNiveauBilan(l)
                                                : l.NomClasse;
}

std::string Duree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

// A subject row gives its subject in columns 0, 1 and 2, and a level row gives its level text in
// both 1 and 2. The repetition is needed because a heading runs across those columns and each cell
// paints its part of the same text.
std::string TexteColonne(const TLigneBilanVOK& l, int32_t colonne)
{
    switch (colonne) {
    case 0: return l.LibelleMatiere;
    case 1: return l.Genre == GenreLigneBilan::Classe ? TexteNiveauBilan(l) : TexteLigne(l);
    case 2: return l.Genre == GenreLigneBilan::Classe ? l.NomClasse : TexteLigne(l);
    case 3: return Duree(l.DureePrevue);
    case 4: return Duree(l.DureeAssuree);
    case 5: return Duree(l.Ecart);
    default: return {};
    }
}

// The shown row (from 1) of a grid row.
int32_t LigneDeGrille(const TVokStringList* l, int32_t ligneGrille) { return ligneGrille - l->FixedRows() + 1; }

// The rectangle from the left of one grid column to the right of another, over the rows of `rect`.
QRect Etendue(TVokStringList* l, int32_t premiere, int32_t derniere, int32_t ligne, const QRect& rect)
{
    // Either end may have no width; that side then keeps the edge of `rect` instead of taking a
    // meaningless one.
    const QRect a = l->RectangleCellule(premiere, ligne), b = l->RectangleCellule(derniere, ligne);
    QRect zone = rect;
    if (a.width() > 0)
        zone.setLeft(a.left());
    if (b.width() > 0)
        zone.setRight(b.right());
    return zone;
}

// A text written whole over the zone, clipped to the cell being painted, so that every cell of the zone paints
// its own part of it.
void EcrireSurZone(QPainter& p, const QRect& cellule, const QRect& zone, const QString& texte, uint16_t format)
{
    p.save();
    // The clip lasts until the restore below; left in place, it would cut the cells painted next.
    p.setClipRect(cellule);
    EcrireTexteCellule(p, zone, 3, 2, texte, format);
    p.restore();
}

void DessinerTitre(TVokStringList* l, const QRect& zone, const std::string& titre)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    p->save();
    p->setClipRect(zone);
    // The background is the brush already set on the canvas, so it has to be filled before
    // anything changes the painter's colours.
    p->fillRect(zone, p->brush());
    MettreEnGras(*p);
    p->setPen(QColor(Qt::black));
    EcrireTexteCellule(*p, zone, 3, 2, QString::fromStdString(titre), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

} // namespace fiche_aff_bilan_vok
namespace fabv = fiche_aff_bilan_vok;

std::string TexteNiveauBilan(const TLigneBilanVOK& l)
{
    return l.LibelleNiveau.empty() ? TraduireCle("WinAffBilanVOKSansNiveau")
                                   : TraduireCle("WinAffBilanVOKNiveau") + " " + l.LibelleNiveau;
}

const TInfosAffichageBilanVOK* ModeleBilanAffiche()
{
    // The cast of a null pointer is null too, so having no display open and having one of another
    // class both end in a null result.
    const auto* f = dynamic_cast<const TFicheAffBilanVOK*>(fabv::Instance.data());
    return f != nullptr ? &f->Modele() : nullptr;
}

// Creates and wires the controls only. The level, the dates and the columns wait for Entrer, so
// layout code can run on a list that has no columns yet.
TFicheAffBilanVOK::TFicheAffBilanVOK(QWidget* parent)
    : TFicheAffichagePrevision(parent), FModele(std::make_unique<TInfosAffichageBilanVOK>())
{
    setObjectName(QStringLiteral("FicheAffBilanVOK"));
    RemplacerInstance(fabv::Instance);
    FPanneau = CreerPanneau("PanelBilanVOK", RetaillagePanneau::Aucun);

    FTitre = PanneauTitre(FPanneau, "PanelTitre");
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicAffBilanVOKTitre")));
    // The date frame sits beside the caption inside the banner, so it must be placed again
    // whenever the banner changes size; eventFilter watches for that.
    FTitre->installEventFilter(this);
    FDates = ControleNomme<TFrameChoixDates>(FTitre, "ChoixDates");
    FDates->SuivreParent = true;
    FDates->Initialiser();
    if (FDates->PanelSaisieMois())
        FDates->PanelSaisieMois()->hide();
    FDates->SurChangementDates = [this](QObject*, double debut, double fin) { DatesModifiees(debut, fin); };

    FPanelPeriode = PanneauSansBord(FPanneau, "PanelPeriode");
    FDomaine = ControleNomme<TCustomDomaine>(FPanelPeriode, "ObjetDomaine");
    FDomaine->SetModeEdition(TypeModeEditionCustomDomaine::meDomaineCommeListe);
    FDomaine->SetOptions(Ocd_Nombres | Ocd_Rect3d);
    FDomaine->SetNombreSemaines(SemainesMaxAnnee);
    FDomaine->SetAfficherTotal(true);
    FDomaine->SetInfosMois(true);
    FDomaine->SetCellHint(true);
    FDomaine->SetAvecCouleursParametrables(true);
    QFont numeros = FDomaine->font();
    numeros.setPointSize(8);
    numeros.setBold(true);
    FDomaine->SetFontNombres(numeros);
    FDomaine->SurPostModificationDomaine = [this](QObject*) { SemainesModifiees(); };
    // The selector counts weeks from 1 and the date function from 0: week 1 asks for offset 0 from
    // the first date of the year.
    FDomaine->SurAccederInfoFantome = [](TCustomDomaine*, int32_t semaine) {
        return TMethodesCalendrier::DateDeLaSemaine(semaine - 1, PremiereDate());
    };
    FDomaine->SurCouleurCelluleActive = [](QObject*, int32_t semaine) { return CouleurSemaineActive(semaine); };
    FDomaine->SurCouleurCelluleInerte = [](QObject*, int32_t semaine) { return CouleurSemaineInerte(semaine, true); };

    // Two title rows: row 0 carries the heading shared by the durations, row 1 their own titles.
    // LigneDeGrille relies on this count to find the data rows.
    FListe = ListePrevision(FPanneau, "ListeBilanVOK",
                            {.ColonnesFixes = 0, .LignesFixes = 2, .HauteurLigne = 19,
                             .Barres = TScrollStyle::ssVertical});
    FListe->SetNombreNiveaux(3);
    FListe->SetNiveauCourant(1);
    FListe->OnBoutonNiveauClick = [this](QObject*) { ChoisirNiveau(FListe->NiveauCourant()); };
    // Resetting the rows empties the selection, so the click is ignored when nothing is selected.
    // The first selected row is the one folded or unfolded.
    FListe->OnClick = [this](QObject*) {
        if (FListe->NombreLignesSelectionnees() > 0)
            CliquerLigne(int32_t(FListe->LigneSelectionnee(1)));
    };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) { return std::string(); };
    FListe->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return false; };

    FTotaux = ListeTotauxPrevision(FPanneau, "ListeTotaux", FListe, {.HauteurLigne = 23});
}

TFicheAffBilanVOK::~TFicheAffBilanVOK()
{
    // Another display may have taken the place already; clearing it without this test would make
    // ModeleBilanAffiche lose the one on screen.
    if (fabv::Instance == this)
        fabv::Instance = nullptr;
}

// ---- Display operations ----

void TFicheAffBilanVOK::Entrer()
{
    // Takes up the level that Sortir kept. The model counts levels from 0 and the buttons from 1,
    // so level 0 lights button 1; the value is read back from the model so that both agree.
    FModele->FixerNiveau(NiveauBilan());
    FListe->SetNiveauCourant(FModele->Niveau() + 1);
    // Comes before both selectors are set up, since they start from these shared dates.
    InitialiserDatesBilan(Now());
    const double premier = PremiereDate(), dernier = DerniereDate();
    FDates->Configurer(DateDebutBilan(), DateFinBilan(), premier, dernier, premier, dernier);
    FDomaine->SetPremierJour(DateToStr(premier));
    FDomaine->SetDernierJour(DateToStr(dernier));
    FDomaine->AffecterSemaines(TMethodesDomaine::DomaineEntreDeuxDates(DateDebutBilan(), DateFinBilan(), premier));
    // The columns must exist before Actualiser, because the width adjustment it leads to gives up
    // on a list without columns.
    DefinirColonnesBilan();
    Actualiser(0);
}

// The level outlives the display through this shared value; the dates need no saving here because
// each change writes them at once.
void TFicheAffBilanVOK::Sortir() { NiveauBilan() = FModele->Niveau(); }

void TFicheAffBilanVOK::Actualiser(int32_t)
{
    // The rows are counted from the computed model, so the computation has to finish before they
    // are reset. The argument is ignored: the selection is dropped in every case.
    ExecuterSousPatience(std::string(), [this] { FModele->CalculerBilan(DateDebutBilan(), DateFinBilan()); });
    ActualiserLignesBilan();
    PlacerChoixDates();
}

void TFicheAffBilanVOK::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t&, int32_t&)
{
    // Only the row height is adapted, never below 19: a proposed 15 gives 19, a proposed 24 stays
    // 24. The two output sizes are left as the caller set them.
    FListe->Liste()->SetDefaultRowHeight(std::max(19, tailles.HauteurLigne));
}

// ---- Handlers ----

void TFicheAffBilanVOK::DatesModifiees(double debut, double fin)
{
    // Stored before Actualiser, which takes its period from the shared dates and not from
    // arguments.
    DateDebutBilan() = debut;
    DateFinBilan() = fin;
    FDomaine->AffecterSemaines(TMethodesDomaine::DomaineEntreDeuxDates(debut, fin, PremiereDate()));
    Actualiser(0);
}

void TFicheAffBilanVOK::SemainesModifiees()
{
    // A local copy, which DatesDesSemainesBilan can adjust while it works out the two dates.
    TypeDomaineHebdomadaire semaines = FDomaine->Semaines();
    double debut = 0, fin = 0;
    DatesDesSemainesBilan(semaines, debut, fin);
    // Written back only when the adjusted weeks differ from those shown, which leaves the selector
    // alone in the ordinary case.
    if (!(semaines == FDomaine->Semaines()))
        FDomaine->AffecterSemaines(semaines);
    DateDebutBilan() = debut;
    DateFinBilan() = fin;
    FDates->Configurer(debut, fin, PremiereDate(), DerniereDate(), PremiereDate(), DerniereDate());
    Actualiser(0);
}

void TFicheAffBilanVOK::ChoisirNiveau(int32_t niveau)
{
    // Clamped before the conversion to the model's count from 0: button 3 gives 2, and an
    // out-of-range 0 gives 0 instead of wrapping to 255.
    FModele->FixerNiveau(uint8_t(std::clamp(niveau, 1, 3) - 1));
    ActualiserLignesBilan();
}

void TFicheAffBilanVOK::CliquerLigne(int32_t ligne)
{
    // Rejects titles and empty positions before the cast, which would turn a negative row into a
    // huge unsigned one.
    if (ligne < 1)
        return;
    FModele->BasculerLigne(uint32_t(ligne));
    // Folding changes how many rows are shown, so a repaint alone would leave the list with the
    // wrong count.
    ActualiserLignesBilan();
}

// ---- Columns and cells ----

void TFicheAffBilanVOK::DefinirColonnesBilan()
{
    // Emptied first because Entrer may run again on the same display and would otherwise add the
    // six columns twice.
    FListe->SupprimerColonnes();
    FTotaux->SupprimerColonnes();
    for (const fabv::TColonne& c : fabv::Colonnes) {
        const std::string nom = c.Nom, titre = TraduireCle(c.Cle);
        const bool duree = fabv::IndiceColonne(nom) >= fabv::ColHPrevues;
        // The callbacks outlive this loop, so they hold their own copies of the name and title.
        FListe->AjouterColonne(
            nom, c.Largeur,
            [titre, nom, duree](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                // The merged heading of the durations on row 0, every other title over both rows: each drawn whole
                // by the last cell it covers, over the lines between its cells.
                QRect zone = rect;
                // The columns stay in their declared order.
                l->RectangleFusionne(nom, fabv::IndiceColonne(nom) + 1, ligne, zone);
                // For the shared heading, the cells of columns 3 and 4 stop here and column 5
                // draws it. For a title covering both rows, row 0 stops and row 1 draws.
                if (zone.right() > rect.right() || zone.bottom() > rect.bottom())
                    return;
                fabv::DessinerTitre(l, zone, duree && ligne == 0 ? TraduireCle("WinAffBilanVOKHeureCours") : titre);
            },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, (etat & gdSelected) != 0);
            },
            nullptr, std::string());
        FTotaux->AjouterColonne(
            nom, c.Largeur, nullptr, nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerTotal(nom, l, rect); },
            nullptr, std::string());
    }
    for (size_t i = size_t(fabv::ColHPrevues); i < fabv::Colonnes.size(); ++i)
        FListe->Liste()->AffecterFusion(fabv::Colonnes[i].Nom, 0, 1);
    FTotaux->InitialiserLignes(1, 0, 0);
}

std::string TFicheAffBilanVOK::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    // The test on 1 comes before the unsigned cast; a row the model doesn't show gives an empty
    // text.
    const TLigneBilanVOK* l = ligne >= 1 ? FModele->LigneAffichee(uint32_t(ligne)) : nullptr;
    if (l == nullptr)
        return {};
    return fabv::TexteColonne(*l, fabv::IndiceColonne(colonne));
}

void TFicheAffBilanVOK::DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligneGrille,
                                        const QRect& rect, bool selection)
{
    QPainter* p = liste != nullptr ? liste->Canvas() : nullptr;
    // With two title rows, grid row 2 is shown row 1, while grid rows 0 and 1 give -1 and 0 and
    // are dropped by the test on the next line.
    const int32_t ligne = liste != nullptr ? fabv::LigneDeGrille(liste, ligneGrille) : 0;
    const TLigneBilanVOK* l = ligne >= 1 ? FModele->LigneAffichee(uint32_t(ligne)) : nullptr;
    if (p == nullptr || l == nullptr)
        return;
    const int32_t indice = fabv::IndiceColonne(colonne);
    QRect zone = rect;
    // A subject heading spreads over columns 0 to 2 and a level heading over 1 and 2. Column 0 of
    // a level row keeps its own cell, since it repeats the subject.
    if (l->Genre == GenreLigneBilan::Matiere && indice <= fabv::ColClasse)
        zone = fabv::Etendue(liste, fabv::ColMatiere, fabv::ColClasse, ligneGrille, rect);
    else if (l->Genre == GenreLigneBilan::Niveau && indice >= 1 && indice <= fabv::ColClasse)
        zone = fabv::Etendue(liste, 1, fabv::ColClasse, ligneGrille, rect);
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(liste, jeu);
    p->save();
    QColor fond = liste->palette().color(QPalette::Base), texte = liste->palette().color(QPalette::Text);
    if (l->Genre == GenreLigneBilan::Matiere) {
        fond = QCouleur(TQxSkinListe::CouleurNiveauListe(liste, 1, 3));
        texte = Qt::white;
    } else {
        if (l->Genre == GenreLigneBilan::Niveau && indice != fabv::ColMatiere)
            fond = QCouleur(TQxSkinListe::CouleurNiveauListe(liste, 2, 3));
        // These cells repeat a heading that belongs to a row above: the subject on level and class
        // rows, the level on class rows. They get their own text colour to set them apart.
        if (indice == fabv::ColMatiere || (l->Genre == GenreLigneBilan::Classe && indice == 1))
            texte = QCouleur(jeu.Couleurs[4]);
    }
    // Comes last so that the selection colours replace those chosen by row kind.
    if (selection) {
        fond = liste->palette().color(QPalette::Highlight);
        texte = liste->palette().color(QPalette::HighlightedText);
    }
    // Fills the cell and not the whole zone, which would wipe out the parts of the heading already
    // painted by its neighbours.
    p->fillRect(rect, fond);
    p->setPen(texte);
    QFont f = p->font();
    f.setBold(l->Genre != GenreLigneBilan::Classe);
    p->setFont(f);
    const std::string valeur = fabv::TexteColonne(*l, indice);
    const uint16_t format = DT_SINGLELINE | DT_END_ELLIPSIS | (indice >= fabv::ColHPrevues ? DT_RIGHT : DT_LEFT);
    fabv::EcrireSurZone(*p, rect, zone, QString::fromStdString(valeur), format);
    p->restore();
}

void TFicheAffBilanVOK::DessinerTotal(const std::string& colonne, TVokStringList* liste, const QRect& rect)
{
    QPainter* p = liste != nullptr ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const int32_t indice = fabv::IndiceColonne(colonne);
    p->save();
    // No total exists for the text columns, so they are left blank.
    if (indice < fabv::ColHPrevues) {
        p->fillRect(rect, Qt::white);
    } else {
        TJeuxCouleurs jeu;
        TQxSkinListe::JeuCouleursListe(liste, jeu);
        p->setBrush(QCouleur(jeu.Couleurs[5]));
        p->setPen(QColor(Qt::white));
        MettreEnGras(*p);
        const double prevu = FModele->TotalPrevu(), assure = FModele->TotalAssure();
        // The difference is given minus planned, as a total of its own: 40 hours planned and 38
        // given show -2. The totals are read at each painting, so an update of the list is enough
        // to refresh them.
        const double valeur = indice == fabv::ColHPrevues ? prevu : indice == fabv::ColHPrevues + 1 ? assure : assure - prevu;
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(fabv::Duree(valeur)), DT_RIGHT | DT_SINGLELINE);
    }
    p->restore();
}

void TFicheAffBilanVOK::ActualiserLignesBilan()
{
    // Selected row numbers would point at other lines once the rows change, so the selection goes
    // first.
    FListe->ViderSelection();
    FListe->InitialiserLignes(int32_t(FModele->NombreLignesAffichees()), 2, 0);
    FListe->Liste()->update();
    FTotaux->Liste()->update();
    AjusterLargeursBilan();
}

void TFicheAffBilanVOK::AjusterLargeursBilan()
{
    // The layout can run before Entrer has created the columns.
    if (FListe->NombreColonnes() == 0)
        return;
    FListe->hide();
    FTotaux->hide();
    // Each pass starts again from 150, the level column included; without this, the widening of
    // the previous pass would count as needed width and the columns could never shrink back.
    for (size_t i = 0; i <= size_t(fabv::ColClasse); ++i)
        FListe->AffecterLargeurColonneNommee(fabv::Colonnes[i].Nom, fabv::LargeurTexte);
    // A panel of 902 for a list needing 750 leaves 150 to share among the three text columns, with
    // equal weights. At zero or below, they stay at 150.
    const int32_t surplus = FPanneau->width() - FListe->LargeurNecessaire() - 2;
    if (surplus > 0) {
        TTableElargissementsColonnes elargissement;
        for (size_t i = 0; i <= size_t(fabv::ColClasse); ++i)
            elargissement.AjouterColonne(fabv::Colonnes[i].Nom, 1, 0);
        elargissement.Elargir(*FListe, surplus);
    }
    // The totals copy the final widths so that their cells stay under the list's columns; the
    // duration columns have the same fixed width in both.
    for (size_t i = 0; i <= size_t(fabv::ColClasse); ++i)
        FTotaux->AffecterLargeurColonneNommee(fabv::Colonnes[i].Nom, FListe->LargeurColonneNommee(fabv::Colonnes[i].Nom));
    FListe->show();
    FTotaux->show();
}

// ---- Layout ----

void TFicheAffBilanVOK::Disposer()
{
    const int32_t largeur = FPanneau->width(), hauteur = FPanneau->height();
    FTitre->setGeometry(0, 0, largeur, fabv::HauteurTitre);
    FPanelPeriode->setGeometry(0, fabv::HauteurTitre, largeur, fabv::HauteurPeriode);
    FDomaine->setGeometry(4, 4, std::max(0, largeur - 8), fabv::HauteurPeriode - 8);
    const int32_t haut = fabv::HauteurTitre + fabv::HauteurPeriode;
    // For a panel 600 high, the banner and the period take 83, the totals 40 and the margin 6,
    // which leaves 471 for the list. A panel too small gives 0 instead of a negative height.
    const int32_t hauteurListe = std::max(0, hauteur - haut - fabv::HauteurTotaux - 6);
    FListe->setGeometry(0, haut, largeur, hauteurListe);
    // Narrower by the width of a scroll bar, which the list has on its right and the totals don't.
    FTotaux->setGeometry(0, haut + hauteurListe, std::max(0, largeur - TQxSkinListe::LargeurAscenseur()),
                         fabv::HauteurTotaux);
    AjusterLargeursBilan();
}

bool TFicheAffBilanVOK::eventFilter(QObject* objet, QEvent* evenement)
{
    // Every resize of the banner in one pass comes to one placing of the date frame.
    if (objet == FTitre && evenement->type() == QEvent::Resize && !FPlacementPoste) {
        FPlacementPoste = true;
        // Queued, so it runs once control is back in the event loop, after the resizes under way.
        // With this display as context, Qt drops the call if the display is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Lowered before the placing, so that a resize arriving from then on can post a
                // new one.
                FPlacementPoste = false;
                PlacerChoixDates();
            },
            Qt::QueuedConnection);
    }
    // The event is only observed; the base class still decides what becomes of it.
    return TFicheAffichagePrevision::eventFilter(objet, evenement);
}

void TFicheAffBilanVOK::PlacerChoixDates()
{
    ++FPlacements;
    const QFontMetrics mesure(FTitre->font());
    // The frame starts 24 pixels after the caption, without passing the banner's edge: a banner of
    // 200 with a caption of 190 gives 200, hence a frame of width 0.
    const int32_t gauche =
        std::min(FTitre->width(), mesure.horizontalAdvance(QString::fromStdString(TraduireCle("FicAffBilanVOKTitre"))) + 24);
    FDates->setGeometry(gauche, 0, std::max(0, FTitre->width() - gauche), FTitre->height());
    FDates->show();
}

void InscrireFicheAffBilanVOK()
{
    // What is registered is a factory, so no display is built until one is asked for.
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffBilanVOK", [] { return std::make_unique<TFicheAffBilanVOK>(); });
}
