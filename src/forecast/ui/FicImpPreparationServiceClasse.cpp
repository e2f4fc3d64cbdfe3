/*
 * Turns the prepared services of one or more classes into paginated print lines and draws them
 * cell by cell. DisposerLignes takes the rows from Selection or from Extraction, both of which
 * convert window rows through LigneImprimee, and passes them to
 * ConstruireImpressionPreparationService, which sets page headings and background colours.
 * DefinirColonnes then gives the band its widths and DessinerCellule, which paints from the stored
 * line without going back to the services. The row list of the preparation display is shared
 * state: Selection reads it as it stands, while Extraction rebuilds it class by class and has to
 * put it back before returning.
 */
#include "forecast/ui/FicImpPreparationServiceClasse.h"

#include "forecast/ui/ActiviteServiceImpression.h"
#include "forecast/ui/FicAffPreparationService.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "forecast/preparation/WinAffPreparationServiceClasse.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace fic_imp_preparation_service_classe {

namespace G = GenreLignePreparationImp;
using L = TLigneImpressionPreparationService;

const char* const Suite = " (Suite)";

// A text cut to the characters its field holds.
std::string Couper(std::string texte, size_t caracteres)
{
    // Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues a character, and
    // the && keeps it from advancing n. The cut falls on the first byte of the character after the
    // last one kept, so no character is split. "été" cut to 2 is five bytes; the third character
    // starts at byte 3, which leaves "ét". A shorter text comes back whole.
    size_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((uint8_t(texte[i]) & 0xC0) != 0x80 && n++ == caracteres) {
            texte.resize(i);
            break;
        }
    return texte;
}

std::string TitreClasse(uint32_t classe)
{
    return TraduireCle("FicImpPreparationServiceClasseServiceDeLaClasse") + " " + NomClasse(classe) + " : " +
           TexteMEFsClasse(classe);
}

// The classes of the class list's rows, level by level (in the levels' record order), by name within a level.
std::vector<uint32_t> ClassesParNiveau()
{
    // Without rows in the class list, the choice falls back on all the listed classes.
    std::vector<uint32_t> classes = ContenuListeClasses.Lignes != nullptr ? ClassesAffichees(ContenuListeClasses)
                                                                           : ToutesLesClassesListees();
    // Numbers that are zero, have no record or have no name go first, so that sorting and title
    // building meet existing, named classes.
    std::erase_if(classes, [](uint32_t c) { return c == 0 || !cadre::Chercher(TableClasse, c) || NomClasse(c).empty(); });
    // Name order: the rank in the class table's name index.
    std::unordered_map<uint32_t, uint32_t> rang;
    // The rank is the map's size before the insertion, so the index order gives 0, 1, 2 and so on.
    for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 0))
        rang.emplace(c, uint32_t(rang.size()));
    // The pair compares level first and name rank second: (1, 7) comes before (2, 0).
    const auto cle = [&](uint32_t c) { return std::pair(NiveauClasse(c), rang[c]); };
    std::stable_sort(classes.begin(), classes.end(), [&](uint32_t a, uint32_t b) { return cle(a) < cle(b); });
    std::vector<uint32_t> resultat = std::move(classes);
    return resultat;
}

// The minimum of 5 lines adds up from what ConstruireImpressionPreparationService puts on a
// continued page: title, blank and column titles make three, the repeated band a fourth, the
// service itself a fifth.
TParametresFicheImpListe Parametres()
{
    // The title block, a band continued and one service.
    return ParametresImpPrevisionSelection("FicImpPreparationServiceClasseBarTitreFenetre",
                                           "FicImpPreparationServiceClasseListeServices", 395, 5);
}

} // namespace fic_imp_preparation_service_classe
namespace fipsc = fic_imp_preparation_service_classe;

std::vector<TLigneImpressionPreparationService> ConstruireImpressionPreparationService(
    const std::vector<TClasseImpPreparation>& classes, const TContexteImpPreparation& c)
{
    namespace G = GenreLignePreparationImp;
    using L = TLigneImpressionPreparationService;
    // Lines that fill out a page are default ones, of Genre Blanche, for which DessinerCellule
    // paints nothing.
    TPaginationListe<L> pages(c.LignesParPage, [] { return L{}; });
    for (size_t k = 0; k < classes.size(); ++k) {
        const TClasseImpPreparation& classe = classes[k];
        L titre{.Genre = G::Titre};
        titre.Texte = classe.Titre;
        // A class without rows gets a fixed three-line block and no column titles. It opens no
        // continued block, since there is nothing to carry over to another page.
        if (classe.Lignes.empty()) {
            pages.Lignes().push_back(titre);
            pages.Lignes().push_back(L{});
            pages.Lignes().push_back(L{.Genre = G::AucunService});
        } else {
            std::string bande;
            bool avantBande = false;
            // The heading callback captures bande and avantBande by reference, so it sees their
            // values at the moment a page starts. That is why the loop below updates both before
            // handing a row over.
            pages.PoursuivreBloc([&](bool suite) {
                L t = titre;
                if (suite)
                    t.Texte += fipsc::Suite;
                std::vector<L> entetes{t, L{}, L{.Genre = G::Titres}};
                // The band is repeated only when the row about to be placed is a service. If that
                // row is itself a band, repeating the previous one would print a band heading with
                // nothing under it.
                if (suite && !avantBande) {
                    L b{.Genre = G::Donnee};
                    b.Bande = true;
                    // The cut applies to label and suffix together, so the whole stays within 250
                    // characters.
                    b.LibelleBande = fipsc::Couper(bande + fipsc::Suite, 250);
                    entetes.push_back(std::move(b));
                }
                return entetes;
            });
            for (size_t i = 0; i < classe.Lignes.size(); ++i) {
                L l = classe.Lignes[i];
                l.Genre = G::Donnee;
                // White is the base for all rows; bands and sub-services keep it, as the cases
                // below recolour parent services alone.
                l.Couleurs.fill(clWhite);
                if (l.Bande) {
                    bande = l.LibelleBande;
                } else if (l.EstPere) {
                    if (l.Actif) {
                        // Column 0 stays white. With sub-services columns 1 to 9 are coloured;
                        // without them the end bound of 7 stops at column 6, leaving weighting,
                        // number of lessons and their durations white.
                        std::fill(l.Couleurs.begin() + 1, l.Couleurs.begin() + (l.AvecSousServices ? 10 : 7),
                                  c.Couleur2);
                    } else if (c.NoirEtBlanc) {
                        // In black and white a deactivated service is shaded across all ten
                        // columns, activity column included; in colour, below, column 0 stays
                        // white.
                        l.Couleurs.fill(c.Couleur1Second);
                    } else {
                        std::fill(l.Couleurs.begin() + 1, l.Couleurs.end(), c.Couleur1);
                    }
                }
                // Marks the class's last row so that DessinerCellule can close the frame of the
                // activity column there.
                l.Derniere = i + 1 == classe.Lignes.size();
                // Has to precede Ajouter, which may start a new page and so call the heading
                // callback for this very row.
                avantBande = l.Bande;
                pages.Ajouter(std::move(l));
            }
            pages.TerminerBloc();
        }
        // No page break follows the last class, which would otherwise leave an empty page at the
        // end.
        if (c.UneClasseParPage && k + 1 < classes.size())
            pages.NouvellePage();
    }
    return std::move(pages.Lignes());
}

std::vector<double> LargeursColonnesPreparationService(double W, bool noirEtBlanc)
{
    // Both sets add up to 2100, so the columns fill W exactly; the black and white set moves 50
    // from the subject to the activity column. For W = 1050 in colour, the first two widths are 25
    // and 275.
    std::vector<double> w{noirEtBlanc ? 100.0 : 50.0, noirEtBlanc ? 500.0 : 550.0, 100, 200, 200, 200, 200, 200, 150,
                          250};
    for (double& x : w)
        x = W * x / 2100;
    return w;
}

// ---- the form ----

TFicheImpPreparationServiceClasse::TFicheImpPreparationServiceClasse(QWidget* owner)
    : TFicheImpLignesDisposees(fipsc::Parametres(), owner)
{
    // Uses the same filtered list as Extraction, so a class list holding nothing but unnamed
    // classes counts as empty.
    if (fipsc::ClassesParNiveau().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpPreparationServiceClasse::~TFicheImpPreparationServiceClasse() = default;

// The selection count is the raw number of chosen classes, while the extraction count comes from
// the filtered list and so equals the number of classes Extraction returns.
void TFicheImpPreparationServiceClasse::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(TFichePreparationService::ClassesChoisies().size());
    extraction = int32_t(fipsc::ClassesParNiveau().size());
    tout = 0;
}

TLigneImpressionPreparationService TFicheImpPreparationServiceClasse::LigneImprimee(const TLigneServicePreparation& r,
                                                                                    uint32_t classesChoisies)
{
    using fipsc::Couper;
    fipsc::L l{.Genre = fipsc::G::Donnee};
    // A band carries its label and nothing else; returning here leaves the service texts empty and
    // EstPere false, so it is never coloured as a parent.
    if (r.EstBande()) {
        l.Bande = true;
        l.LibelleBande = Couper(TexteBandeau(r, classesChoisies), 250);
        return l;
    }
    l.EstPere = r.EstPere;
    l.Actif = r.Actif;
    // Decides later how many columns are coloured for an active parent.
    l.AvecSousServices = r.EstPere && r.NombreDeFils != 0;
    l.Style = r.EstPere ? 0 : 2;
    // Hours per pupil are filled for parents; a sub-service leaves that cell blank.
    if (r.EstPere)
        l.HeuresEleve = Couper(TexteDureeEleveLigne(r), 20);
    l.Texte = Couper(TexteMatiereLigne(r), 250);
    l.LettreModalite = Couper(TexteModaliteLigne(r), 10);
    l.HeuresClasse = Couper(TexteDureePreparation(r.DureeClasse), 20);
    l.HeuresReduites = Couper(TexteDureePreparation(r.DureeReduite), 20);
    l.HeuresDedoublees = Couper(TexteDureePreparation(r.DureeDedoublee), 20);
    l.Ponderation = Couper(TextePonderationLigne(r), 20);
    l.NombreCours = Couper(TexteNombreCoursLigne(r), 20);
    l.DureesCours = Couper(TexteDureesCoursLigne(r), 20);
    return l;
}

// Reads the rows already built for the display, so its sorting and filtering carry over to paper.
// One chosen class gives a class title; several give a level title, taken from the first class
// chosen. The title stays empty if that first class has no record, or if a single chosen class has
// no name.
TClasseImpPreparation TFicheImpPreparationServiceClasse::Selection()
{
    TClasseImpPreparation s;
    const std::vector<uint32_t> choisies = TFichePreparationService::ClassesChoisies();
    const uint32_t classe = choisies.empty() ? 0 : choisies.front();
    if (classe != 0 && cadre::Chercher(TableClasse, classe)) {
        if (choisies.size() == 1 && !NomClasse(classe).empty())
            s.Titre = fipsc::TitreClasse(classe);
        else if (choisies.size() > 1)
            s.Titre = NiveauClasse(classe) != 0
                          ? TraduireCle("FicImpPreparationServiceClasseServiceDuNiveau") + " " + LibelleNiveauClasse(classe)
                          : TraduireCle("FicImpPreparationServiceClasseServicePourLesClassesSansNiveau");
    }
    for (uint32_t k = 0; k < NombreLignesPreparationAffichees(); ++k)
        if (const TLigneServicePreparation* r = LignePreparationAffichee(k))
            s.Lignes.push_back(LigneImprimee(*r, uint32_t(choisies.size())));
    return s;
}

std::vector<TClasseImpPreparation> TFicheImpPreparationServiceClasse::Extraction()
{
    std::vector<TClasseImpPreparation> classes;
    for (uint32_t classe : fipsc::ClassesParNiveau()) {
        // Replaces the shared display rows with those of this class, deactivated services
        // included, so they must be copied into c before the next turn of the loop.
        ConstruireLignesPreparationService({classe}, true, "ColMatiereService");
        TClasseImpPreparation c;
        c.Titre = fipsc::TitreClasse(classe);
        for (uint32_t k = 0; k < NombreLignesPreparationAffichees(); ++k)
            if (const TLigneServicePreparation* r = LignePreparationAffichee(k))
                c.Lignes.push_back(LigneImprimee(*r, 1));
        // A class without any service is kept too, and prints with the no-service row.
        classes.push_back(std::move(c));
    }
    // The display's rows for its own choice again.
    if (AffichagePreparationServiceActif) {
        // The loop left the rows of the last class in the shared list. An active display gets its
        // own choice, filter and sort column back and is then refreshed; otherwise the rows are
        // released.
        ConstruireLignesPreparationService(TFichePreparationService::ClassesChoisies(), AfficherServicesInactifs,
                                           ColonneTriPreparationService);
        ActualiserAffichages(false, false, false, 1);
    } else {
        LibererLignesPreparationService();
    }
    return classes;
}

std::vector<TLigneImpressionPreparationService> TFicheImpPreparationServiceClasse::DisposerLignes(uint32_t N)
{
    TContexteImpPreparation c;
    c.LignesParPage = N;
    c.NoirEtBlanc = NoirEtBlanc();
    c.Couleur1 = TQxSkinListe::CouleurSkin(0, 1);
    c.Couleur2 = TQxSkinListe::CouleurSkin(0, 2);
    c.Couleur1Second = TQxSkinListe::CouleurSkin(1, 1);
    if (Imprimante()->RessourceSelection())
        return ConstruireImpressionPreparationService({Selection()}, c);
    // Set for the extraction only: the selection is a single block, whatever the number of classes
    // chosen.
    c.UneClasseParPage = true;
    return ConstruireImpressionPreparationService(Extraction(), c);
}

void TFicheImpPreparationServiceClasse::DefinirColonnes(TQRVCLBande& bande)
{
    // Emptied first, so that a repeated call does not add a second set of columns; with no lines
    // to print the band is left without any.
    bande.ViderColonnes();
    if (FLignes.empty())
        return;
    AjouterColonnes(bande, LargeursColonnesPreparationService(Rapport().LargeurImprimable * 10, NoirEtBlanc()),
                    std::bind_front(&TFicheImpPreparationServiceClasse::DessinerCellule, this));
}

void TFicheImpPreparationServiceClasse::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                        uint32_t ligne, size_t colonne, const TEtatLigne& etat)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLignePreparationImp;
    const fipsc::L& l = *FCourante;
    // Counts columns from 1, whereas colonne counts from 0: sur(9, 10) covers the cells of colonne
    // 8 and 9.
    const auto sur = [&](int32_t premiere, int32_t fin) {
        return bande.RectCellules(rect, premiere, fin, int32_t(ligne), 1);
    };
    const auto texte = [](const std::string& t) { return QString::fromStdString(t); };
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    switch (l.Genre) {
    case G::Titre:
        // A line spanning several columns is drawn once, on the call for column 0; the calls for
        // its other columns draw nothing, or they would paint over it.
        if (colonne == 0)
            bande.DessinerCellule(canevas, sur(1, 10), texte(l.Texte), gauche, 0, clWhite, true, false, clBlack, true);
        return;
    case G::AucunService:
        if (colonne == 0)
            bande.DessinerCellule(canevas, sur(1, 8), TexteTraduit("FicImpPreparationServiceClasseAucunService"),
                                  gauche, 0, clWhite, false, false, clBlack, false);
        return;
    case G::Titres: {
        // The heading of column 8 spans this one as well. Returning here also keeps the index
        // within cles, which has nine entries.
        if (colonne == 9)
            return;
        std::string t;
        const auto auPlusLarge = [&](const char* longue, const char* courte) {
            // The bold font must be set before measuring, as the widths depend on it. The long
            // title needs room for two "i" beside it: in a cell 60 wide with an "i" of 3, a title
            // of 54 stays long and one of 55 gives way to the short one.
            bande.AppliquerPolice(canevas, clBlack, true, false);
            const QFontMetrics m = canevas.fontMetrics();
            const QString entier = TexteTraduit(longue);
            return m.horizontalAdvance(entier) > rect.width() - 2 * m.horizontalAdvance(QLatin1Char('i'))
                       ? TraduireCle(courte)
                       : entier.toStdString();
        };
        // Columns 3 and 4 are null because their title depends on the cell's width and is chosen
        // below.
        static const char* const cles[] = {"",
                                           "FicServiceClassePRVMatiere",
                                           "FicServiceClassePRVME",
                                           nullptr,
                                           nullptr,
                                           "FicServiceClassePRVRed",
                                           "FicServiceClassePRVDdb",
                                           "FicServiceClassePRVHProf",
                                           "FicServiceClassePRVNbCours"};
        if (colonne == 3)
            t = auPlusLarge("FicImpPreparationServiceClasseHparEleve", "FicServiceClassePRVEI");
        else if (colonne == 4)
            t = auPlusLarge("FicImpPreparationServiceClasseHenclasentière", "FicServiceClassePRVClas");
        else if (colonne != 0)
            t = TraduireCle(cles[colonne]);
        bande.DessinerCellule(canevas, colonne == 8 ? sur(9, 10) : rect, texte(t), centre, B::Toutes, clSilver, true,
                              false, clBlack, true);
        return;
    }
    case G::Donnee:
        break;
    default:
        return;
    }
    if (l.Bande) {
        if (colonne == 0)
            bande.DessinerCellule(canevas, sur(1, 10), texte(l.LibelleBande), centre, B::Toutes,
                                  TQxSkinListe::CouleurSkin(0, 6), true, false, clWhite, true);
        return;
    }
    // A parent shows its activity mark. Sub-services draw just the sides, with a bottom edge on
    // the class's last row or the page's last line, so that the column reads as one open cell
    // running down under the parent.
    if (colonne == 0) {
        if (l.EstPere)
            DessinerActiviteService(bande, Rapport(), canevas, rect, l.Actif, NoirEtBlanc(), l.Couleurs[0],
                                    "LigneActive", "LigneDesactive", centre, 0.95);
        else
            TQRVCLBande::TracerBordures(canevas, rect,
                                        B::Gauche | B::Droite | (l.Derniere || etat.DerniereLignePage ? B::Bas : 0), clBlack);
        return;
    }
    // Indexed by column; entry 0 is null, which relies on column 0 having returned above.
    const std::string* const textes[] = {nullptr,         &l.Texte,          &l.LettreModalite,   &l.HeuresEleve,
                                         &l.HeuresClasse, &l.HeuresReduites, &l.HeuresDedoublees, &l.Ponderation,
                                         &l.NombreCours,  &l.DureesCours};
    const std::string& t = *textes[colonne];
    // Subject and lesson durations are aligned left, the letter centred, figures right. A lone "-"
    // in columns 7 to 9 stands for no figure to line up and is centred.
    uint16_t format = colonne == 1 || colonne == 9 ? gauche : colonne == 2 ? centre : droite;
    if (colonne >= 7 && t == "-")
        format = centre;
    bande.DessinerCellule(canevas, rect, texte(t), format, B::Toutes, l.Couleurs[colonne], false, l.Style == 2,
                          clBlack, true);
}

// Must run before the form is asked for by its name, since it is this call that ties the name to
// the function creating it.
void InscrireFicheImpPreparationServiceClasse()
{
    InscrireFabriqueImpression("TFicheImpPreparationServiceClasse", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpPreparationServiceClasse>();
    });
}
