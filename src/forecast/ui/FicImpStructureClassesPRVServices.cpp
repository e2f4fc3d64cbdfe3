/*
 * Lays out and prints, class by class, the services of the forecast classes: a header, a title
 * row, then one line for each service, or a single line for a class that has none. The print form
 * gathers the class numbers, turns them into plain text records, and hands these to a free
 * function that cuts them into pages. That same pass measures the longest subject and discipline,
 * and the column widths are computed from these two lengths, so the lines must be laid out before
 * the columns are defined. The width list and the form's column list are built separately and have
 * to keep the same order and the same optional columns. Cells are then drawn one at a time, some
 * of them spreading over their neighbours.
 */
#include "forecast/ui/FicImpStructureClassesPRVServices.h"

#include "forecast/ui/ActiviteServiceImpression.h"
#include "forecast/ui/ImpressionsPrevision.h"
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "forecast/displays/LignesServicesClassePrev.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/services/WinServiceClassePrev.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_structure_classes_prv_services {

namespace G = GenreLigneClassesPRVImp;

// An empty suite marks the first page of a class. Otherwise the text is put in brackets after the
// level, so that a list running over a page repeats its header with the continuation word.
TLigneImpClassesPRVServices Entete(const TClasseImpServicesPrev& c, const std::string& suite)
{
    TLigneImpClassesPRVServices l{.Genre = G::Entete};
    l.NomClasse = c.Nom;
    l.Mefs = c.Mefs;
    l.Effectif = c.Effectif;
    l.Niveau = suite.empty() ? c.Niveau : c.Niveau + "  (" + suite + ")";
    return l;
}

// The lines a class's header and the start of its list take: the class may start where they fit.
constexpr uint32_t LignesDeDebut = 4;

} // namespace fic_imp_structure_classes_prv_services
namespace ficps = fic_imp_structure_classes_prv_services;

// Lmax and Dmax are read as well as written: they only grow from the caller's values, which must
// already hold the lengths of the titles.
std::vector<TLigneImpClassesPRVServices> ConstruireImpressionClassesPRVServices(
    const std::vector<TClasseImpServicesPrev>& classes, const TContexteImpClassesPRVServices& c, size_t& Lmax,
    size_t& Dmax)
{
    namespace G = GenreLigneClassesPRVImp;
    namespace T = TexteClassesPRVImp;
    using L = TLigneImpClassesPRVServices;
    const TOptionsImpClassesPRVServices& o = c.Options;
    TPaginationListe<L> pages(c.LignesParPage, [] { return L{.Genre = G::Vide}; });
    for (size_t k = 0; k < classes.size(); ++k) {
        const TClasseImpServicesPrev& classe = classes[k];
        // These three lines go straight into the list, without a block: there is no service list
        // to continue and so no header to repeat.
        if (!classe.AvecServices) {
            pages.Lignes().push_back(ficps::Entete(classe, {}));
            pages.Lignes().push_back(L{.Genre = G::Vide});
            pages.Lignes().push_back(L{.Genre = G::AucunService});
        } else {
            // The block's opening lines come from a function because they differ when the block
            // resumes: the continuation word is passed only when suite is true. The empty line
            // after the header is needed, as the header is drawn two lines high.
            pages.PoursuivreBloc([&](bool suite) {
                L titres{.Genre = G::Titres};
                titres.Textes = c.Titres;
                return std::vector<L>{ficps::Entete(classe, suite ? c.Suite : std::string()), L{.Genre = G::Vide},
                                      titres};
            });
            for (const TLigneImpClassesPRVServices& s : classe.Services) {
                // The test comes before the measuring, so a hidden deactivated service neither
                // takes a line nor widens a column.
                if (!s.Actif && !o.AvecServicesDesactives)
                    continue;
                // Only rows that are not children count towards the text widths.
                if (!s.Fils) {
                    Lmax = std::max(Lmax, CaracteresImpPrevision(s.Textes[T::Matiere]));
                    Dmax = std::max(Dmax, CaracteresImpPrevision(s.Textes[T::Discipline]));
                }
                pages.Ajouter(s);
            }
            pages.TerminerBloc();
        }
        const bool derniere = k + 1 == classes.size();
        if (o.UneClasseParPage)
            pages.NouvellePage();
        else if (!derniere && pages.LignesSurPage() != 0) {
            // Strictly greater, because the separator itself takes a line. With 5 lines left, one
            // goes to the separator and 4 remain for the header, its empty line, the titles and
            // one service; with 4 left, the class moves to the next page.
            if (pages.PlaceRestante() > ficps::LignesDeDebut)
                pages.Lignes().push_back(L{.Genre = G::Vide});
            else
                pages.NouvellePage();
        }
    }
    return std::move(pages.Lignes());
}

// Gives the widths in printing order: activity, subject, modality if kept, discipline, headcount,
// three durations, weighting if kept, then the last two figures. All lengths share the unit of W.
// The caller's column list must follow this order, with the activity column as an extra first
// entry here.
std::vector<double> LargeursColonnesClassesPRVServices(double W, double n, double m, size_t Lmax, size_t Dmax,
                                                       const TOptionsImpClassesPRVServices& o, bool noirEtBlanc)
{
    // A measure below 1 is raised to 1, so the columns keep a width even when the font gives none.
    n = std::max(1.0, n);
    m = std::max(1.0, m);
    const double P = o.AvecPonderation ? 1 : 0, M = o.AvecModalite ? 1 : 0;
    double a = ArrondiBas(6 * n), e = ArrondiBas(5 * n), mo = ArrondiBas(2.5 * m);
    // Two characters more than the longest text: the cell insets its text by an "i" on each side, and a
    // subject in capitals was cut on a page with room to spare.
    double s = ArrondiBas(0.7 * m * double(Lmax + 2)), d = ArrondiBas(0.7 * m * double(Dmax + 2));
    // In black and white the activity column gets the room of seven characters, at the same 0.7 m
    // a character as the text columns; in colour 1.7 m is enough.
    double act = noirEtBlanc ? ArrondiBas(7 * 0.7 * m) : ArrondiBas(1.7 * m);
    const double G = (5 + P) * a + e + M * mo + act + s + d;
    if (G <= W) {
        // The spare width goes to the figure columns alone. There are six of them with the
        // weighting and five without, so dividing by 6 never overflows: 60 spare units add 10 to
        // each, and without the weighting 10 units stay unused.
        a += std::trunc((W - G) / 6);
    } else {
        // Too wide for the page: the figure columns shrink first, and the two texts share what is
        // left. For W = 1100 with both options, in colour, a is at most 100, e, mo and act become
        // 66, and 1100 - 600 - 198 leaves 302, so 151 for each text.
        a = std::min(a, ArrondiBas(W / (9 + M + P)));
        e = mo = std::trunc(a / 1.5);
        act = noirEtBlanc ? a : e;
        const double reste = W - (5 + P) * a - e - M * mo - act;
        d = std::trunc(reste / 2);
        // The subject takes the remainder after the discipline's truncated half, so an odd unit
        // goes to it: 303 gives 151 and 152.
        s = std::trunc(reste - d);
    }
    std::vector<double> w{act, s};
    if (o.AvecModalite)
        w.push_back(mo);
    w.insert(w.end(), {d, e, a, a, a});
    if (o.AvecPonderation)
        w.push_back(a);
    w.insert(w.end(), {a, a});
    return w;
}

// ---- the form ----

namespace fic_imp_structure_classes_prv_services {

// A page holds at the least a header, its empty line, the titles and one service.
TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevisionSelection("FicImpStructureClassesPrvServicesTitreFenetre",
                                           "FicImpStructureClassesPrvServices", 523, 4);
}

// Zero, a class that no longer exists and a class without a name are all refused. The counts of
// the selection and the printed list both use this test, so they agree.
bool ClasseReelle(uint32_t classe)
{
    return classe != 0 && ClassePrevExiste(classe) && !NomClassePrev(classe).empty();
}

} // namespace fic_imp_structure_classes_prv_services

TFicheImpStructureClassesPRVServices::TFicheImpStructureClassesPRVServices(QWidget* owner)
    : TFicheImpPrevision(ficps::Parametres(), "CadreServicesClassesPrev", 64, owner)
{
    bool reelle = false;
    // The walk must end when the callback returns true: if it went on, a later unnamed class would
    // put reelle back to false.
    PourChaqueClassePrev(0, [&] {
        reelle = !ClassePrevCouranteSansNom();
        return reelle;
    });
    if (!reelle)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.Ajouter(FCadre.Disposition(), "CheckBoxUneClasseParPage", 10, 18,
                   "FicImpStructureClassesPrvServicesUneClasseParPage", "UneClasseParPage", false,
                   FOptions.UneClasseParPage);
    FCadre.Ajouter(FCadre.Contenu(),
                   {{"CheckBoxAvecServicesDesactives", 10, 18, 250, "FicImpStructureMEFServicesAvecServDesact",
                     "AvecServicesDesactives", FOptions.AvecServicesDesactives},
                    {"CheckBoxAvecPonderation", 270, 18, 250, "FicImpStructureMEFServicesAvecPonderation",
                     "AvecPonderation", FOptions.AvecPonderation},
                    {"CheckBoxAvecModalite", 10, 40, 250, "FicImpStructureMEFServicesAvecModalite", "AvecModalite",
                     FOptions.AvecModalite}},
                   true);
}

TFicheImpStructureClassesPRVServices::~TFicheImpStructureClassesPRVServices() = default;

void TFicheImpStructureClassesPRVServices::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    const TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    selection = int32_t(std::count_if(infos.Selection.begin(), infos.Selection.end(), ficps::ClasseReelle));
    extraction = 0;
    PourChaqueClassePrev(0, [&] {
        if (!ClassePrevCouranteSansNom())
            ++extraction;
        // Returning false keeps the walk going, since every class has to be counted.
        return false;
    });
    tout = 0;
}

// Takes the selection or the displayed rows, as the printer dialog says, and keeps their order.
// Classes that are not real are removed at the end, for both sources alike.
std::vector<uint32_t> TFicheImpStructureClassesPRVServices::ClassesImprimees() const
{
    TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    std::vector<uint32_t> classes;
    if (Imprimante()->RessourceSelection()) {
        classes = infos.Selection;
    } else {
        // The display may not have been filled yet; without this, the print would find no class.
        if (infos.NombreLignes() == 0)
            infos.Remplir();
        // Display rows are numbered from 1.
        for (uint32_t i = 1; i <= infos.NombreLignes(); ++i)
            classes.push_back(infos.ClasseALaLigne(i));
    }
    classes.erase(std::remove_if(classes.begin(), classes.end(), [](uint32_t c) { return !ficps::ClasseReelle(c); }),
                  classes.end());
    return classes;
}

// Reads everything the layout needs into text records, through a display model built for each
// class. The layout can then work without touching the tables.
std::vector<TClasseImpServicesPrev> TFicheImpStructureClassesPRVServices::Classes(const std::vector<uint32_t>& classes)
{
    namespace T = TexteClassesPRVImp;
    // Indexed by the TexteClassesPRVImp constants, as are the titles in DisposerLignes: a new
    // constant needs an entry at the same place in both arrays.
    static const char* const colonnes[T::Nombre] = {
        "ColMatiere",        "ColModaliteDElection", "ColDiscipline",  "ColEffectif",       "ColDureeClasse",
        "ColDureeReduite",   "ColDureeDedoublee",    "ColPonderation", "ColEffectifReduit", "ColDureeEleve"};
    std::vector<TClasseImpServicesPrev> resultat;
    for (uint32_t classe : classes) {
        if (!ficps::ClasseReelle(classe))
            continue;
        TClasseImpServicesPrev c;
        c.Nom = NomClassePrev(classe);
        c.Mefs = TexteMEFClassePrev(classe);
        c.Effectif = TexteEffectifClassePrev(classe);
        c.Niveau = LibelleNiveauClassePrev(classe);
        TInfosAffichageServiceClassePrev modele;
        modele.Tri = 0;
        modele.AffecterClasse(classe);
        // Deactivated services count here too; they are filtered only during the layout, where the
        // option is known.
        c.AvecServices = modele.NombreLignes() != 0;
        for (uint32_t i = 0; i < modele.NombreLignes(); ++i) {
            const TLigneServiceClassePrev* r = modele.Ligne(i);
            TLigneImpClassesPRVServices l{.Genre = GenreLigneClassesPRVImp::Service};
            l.Actif = EstActifServiceClassePrev(r->Service);
            // A row that is not a child names itself as its parent.
            l.Fils = r->Pere != r->Service;
            // Zeroed for children, so that only a parent row can be drawn as a group.
            l.NombreFils = l.Fils ? 0 : r->NombreFils;
            l.EffectifRouge = modele.EffectifEnRouge(i);
            for (size_t t = 0; t < T::Nombre; ++t)
                l.Textes[t] = modele.TexteCellule(i, colonnes[t]);
            c.Services.push_back(std::move(l));
        }
        resultat.push_back(std::move(c));
    }
    return resultat;
}

// Besides the lines, this sets FLmax and FDmax, first from the titles and then from the services
// met during the layout. DefinirColonnes reads both afterwards.
std::vector<TLigneImpClassesPRVServices> TFicheImpStructureClassesPRVServices::DisposerLignes(uint32_t N)
{
    namespace T = TexteClassesPRVImp;
    TContexteImpClassesPRVServices c;
    c.Options = FOptions;
    c.LignesParPage = N;
    static const char* const titres[T::Nombre] = {
        "WinAffServiceClassePrevTitreColMatiere",        "WinAffServiceClassePrevTitreColModaliteDElection",
        "WinAffServiceClassePrevTitreColDiscipline",     "WinAffServiceClassePrevTitreColEffectif",
        "WinAffServiceClassePrevTitreColDureeClasse",    "WinAffServiceClassePrevTitreColDureeReduite",
        "WinAffServiceClassePrevTitreColDureeDedoublee", "WinAffServiceClassePrevTitreColPonderation",
        "WinAffServiceClassePrevTitreColEffectifReduit", "WinAffServiceClassePrevTitreColDureeEleve"};
    for (size_t t = 0; t < T::Nombre; ++t)
        c.Titres[t] = TraduireCle(titres[t]);
    // The modality column is a narrow one, so only the start of its title is kept.
    c.Titres[T::Modalite] = c.Titres[T::Modalite].substr(0, 2);
    c.Suite = TraduireCle("WinImpConstSuite");
    // The titles line is printed too: a base without disciplines keeps its discipline title whole.
    FLmax = CaracteresImpPrevision(c.Titres[T::Matiere]);
    FDmax = CaracteresImpPrevision(c.Titres[T::Discipline]);
    return ConstruireImpressionClassesPRVServices(Classes(ClassesImprimees()), c, FLmax, FDmax);
}

// FColonnes gives the text shown by each column after the activity column, which has no entry. It
// must be rebuilt with the same options as the widths, or texts would land in the wrong columns.
void TFicheImpStructureClassesPRVServices::DefinirColonnes(TQRVCLBande& bande)
{
    namespace T = TexteClassesPRVImp;
    bande.ViderColonnes();
    if (FLignes.empty())
        return;
    FColonnes = {T::Matiere};
    if (FOptions.AvecModalite)
        FColonnes.push_back(T::Modalite);
    FColonnes.insert(FColonnes.end(), {T::Discipline, T::Effectif, T::DureeClasse, T::DureeReduite, T::DureeDedoublee});
    if (FOptions.AvecPonderation)
        FColonnes.push_back(T::Ponderation);
    FColonnes.insert(FColonnes.end(), {T::EffectifReduit, T::DureeEleve});
    const TQRVCLReport& r = Rapport();
    // The width and both character measures are multiplied by 10 together, which keeps their
    // proportions and makes the whole-number rounding finer.
    const std::vector<double> largeurs = LargeursColonnesClassesPRVServices(
        r.LargeurImprimable * 10, r.LargeurChiffre * 10, r.LargeurLettre * 10, FLmax, FDmax, FOptions, NoirEtBlanc());
    AjouterColonnes(bande, largeurs,
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t c,
                           const TEtatLigne& etat) { DessinerCellule(b, canevas, rect, ligne, c, etat.DerniereLignePage); });
}

// Called for one cell at a time. Column 0 is the activity column and draws, for the header and the
// no-service line, the whole row; the other columns find their text through FColonnes[colonne -
// 1].
void TFicheImpStructureClassesPRVServices::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                           uint32_t ligne, size_t colonne, bool derniereDePage)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneClassesPRVImp;
    namespace T = TexteClassesPRVImp;
    const TLigneImpClassesPRVServices& l = *FCourante;
    if (l.Genre == G::Vide)
        return;
    // Columns are counted from 1 for spanning, activity included: with both options FColonnes has
    // 10 entries and the last column is 11.
    const int32_t derniere = int32_t(FColonnes.size()) + 1;
    const auto sur = [&](int32_t premiere, int32_t fin, int32_t lignes) {
        return bande.RectCellules(rect, premiere, fin, int32_t(ligne), lignes);
    };
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    const TJeuxCouleurs& jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    // A parent with children shows only its subject, spread across the row; the figures are left
    // to the rows of its children.
    const bool groupe = l.Genre == G::Service && !l.Fils && l.NombreFils != 0;
    if (colonne == 0) {
        switch (l.Genre) {
        case G::Entete: {
            const std::string t = l.NomClasse + " - " + TraduireCle("WinAffClassePrevColMef") + " : " + l.Mefs + " - " +
                                  TraduireCle("WinAffClassePrevColEff") + " : " + l.Effectif + " - " +
                                  TraduireCle("WinAffClassePrevColNiv") + " : " + l.Niveau;
            // Two lines high: it covers the empty line laid after each header, which draws nothing
            // itself.
            bande.DessinerCellule(canevas, sur(1, derniere, 2), texte(t), gauche, 0, clWhite, true, false, clBlack, true);
            return;
        }
        case G::Titres:
            bande.DessinerCellule(canevas, rect, QString(), centre, B::Toutes, clSilver, false, false, clBlack, true);
            return;
        case G::AucunService:
            bande.DessinerCellule(canevas, sur(1, derniere, 1),
                                  TexteTraduit("FicImpStructureClassesPRVServicesAuncunService"), gauche, 0, clWhite,
                                  false, false, clBlack, true);
            return;
        default:
            break;
        }
        // A child row has no activity mark, only the side borders, so the cells below a parent
        // read as one. The bottom border is added on the last line of the page to close the frame.
        if (l.Fils) {
            TQRVCLBande::TracerBordures(canevas, rect, B::Gauche | B::Droite | (derniereDePage ? B::Bas : 0), clBlack);
        } else {
            DessinerActiviteService(bande, Rapport(), canevas, rect, l.Actif, NoirEtBlanc(), clWhite, "LigneActive",
                                    "LigneDesactive");
        }
        return;
    }
    const size_t t = FColonnes[colonne - 1];
    if (l.Genre == G::Titres) {
        bande.DessinerCellule(canevas, rect, texte(l.Textes[t]), centre, B::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    // The header and the no-service line were already drawn across the row from column 0; drawing
    // here would cover them.
    if (l.Genre != G::Service)
        return;
    if (t == T::Matiere) {
        // A child's subject stays white even when it is deactivated; its other cells do take the
        // deactivated colour.
        const TColor fond = l.Fils ? clWhite : l.Actif ? jeu.Couleurs[2] : jeu.Couleurs[1];
        // colonne counts from 0 and the span from 1: the subject, column 1, spreads from 2 to the
        // last column.
        bande.DessinerCellule(canevas, groupe ? sur(int32_t(colonne) + 1, derniere, 1) : rect, texte(l.Textes[t]),
                              gauche, B::Toutes, fond, false, false, clBlack, true);
        return;
    }
    // These cells lie under the parent's spread subject and must not be painted over it.
    if (groupe)
        return;
    // Modality is centred, discipline is set left, and the remaining columns, which hold figures,
    // are set right.
    const uint16_t format = (t == T::Modalite ? F::Centre : t == T::Discipline ? F::Gauche : F::Droite) |
                            F::CentreVertical | F::LigneSeule;
    bande.DessinerCellule(canevas, rect, texte(l.Textes[t]), format, B::Toutes, l.Actif ? clWhite : jeu.Couleurs[1],
                          false, false, t == T::Effectif && l.EffectifRouge ? clRed : clBlack, true);
}

// Registers the form under its class name; the factory ignores the definition it receives and
// builds a new form at each call.
void InscrireFicheImpStructureClassesPRVServices()
{
    InscrireFabriqueImpression("TFicheImpStructureClassesPRVServices", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpStructureClassesPRVServices>();
    });
}
