/*
 * Prints the teacher services display as discipline, teacher, service and course lines under a
 * two-line title, with a total line when no option gives each group its own page. RangeesAffichees
 * and LigneTotal prepare texts and colours, ConstruireImpressionServiceProfesseur arranges them in
 * pages, and DessinerTitre and DessinerCellule paint them. The constant tables and the arrays of a
 * print line share one column index; FColonnes, renewed by DefinirColonnes, leads from a printed
 * position to that index. The two page options exclude each other, a rule kept when a box is
 * clicked, when options are loaded and again when pages are built.
 */
#include "forecast/ui/FicImpServiceProfesseur.h"

#include "forecast/displays/WinAffService.h"
#include "forecast/services/WinServi.h"
#include "forecast/ui/FicheAffichageServiceClasse.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <utility>

namespace fic_imp_service_professeur {

namespace C = ColonneServiceProfesseurImp;
namespace N = NiveauLigneServiceProfesseurImp;

constexpr TColor Gris = 0x808080;

// The display's column key of each cell, and the total of each figure.
struct TCelluleDeclaree {
    const char* Cle;
    // Null for a column that has no total; LigneTotal tests it before calling.
    std::string (*Total)();
};
// Entry c describes column c of ColonneServiceProfesseurImp. A new column needs its entry at the
// same place here, in Colonnes and in the list of ColonnesImpServiceProfesseur: an entry missing
// at the end still compiles and leaves null pointers.
const std::array<TCelluleDeclaree, C::Nombre> Cellules = {{
    {"FicAffServiceProfesseurDisciplineRattachement", nullptr},
    {"FicAffServiceProfesseurNomDuProfesseur", nullptr},
    {"FicAffServiceProfesseurNomDeLaMatiere", nullptr},
    {"FicAffServiceProfesseurNomDeLaClasse", nullptr},
    {"FicAffServiceProfesseurModaliteDeCours", nullptr},
    {"FicAffServiceProfesseurAlternanceDuCours", nullptr},
    {"FicAffServiceProfesseurApportDuProfesseur", AffService::TexteTotalQuotite},
    {"FicAffServiceProfesseurDureeEnseigneeAlter", AffService::TexteTotalDuree},
    {"FicAffServiceProfesseurAfficheChoixPonderation", AffService::TexteTotalEcart},
    {"FicAffServiceProfesseurDureeCoursAlternance", AffService::TexteTotalEcartEtDuree},
    {"FicAffServiceProfesseurActiviteHE", AffService::TexteTotalApport},
    {"FicAffServiceProfesseurHeuresSupp", AffService::TexteTotalHeuresEnPlus},
    {"FicAffServiceProfesseurHSANegatives", AffService::TexteTotalHeuresEnMoins},
    {"FicAffServiceProfesseurHintBesoinsReels", AffService::TexteTotalBesoins},
    {"FicAffServiceProfesseurHintBesoinsTRMD", AffService::TexteTotalBesoinsTRMD},
}};

// Column weights and title keys.
struct TColonneDeclaree {
    double Poids;
    // Null for the weighting column, whose title depends on a setting; DessinerTitre asks
    // ClePonderation for it instead.
    const char* Titre;
};
const std::array<TColonneDeclaree, C::Nombre> Colonnes = {{
    {100, "FicAffServiceProfesseurDisciplines"},
    {200, "FicAffServiceProfesseurProfesseur"},
    {200, "FicAffServiceProfesseurMatiere"},
    {200, "FicAffServiceProfesseurClasse"},
    {100, "FicAffServiceProfesseurMod"},
    {100, "FicAffServiceProfesseurAlt"},
    {150, "FicAffServiceProfesseurApport"},
    {150, "FicAffServiceProfesseurOcc"},
    {150, nullptr}, // the display's weighting choice
    {150, "FicAffServiceProfesseurDureePon"},
    {150, "FicAffServiceProfesseurAHE"},
    {150, "FicAffServiceProfesseurHSAPlus"},
    {150, "FicAffServiceProfesseurHSAMoins"},
    {150, "FicAffServiceProfesseurBesoinsReels"},
    {150, "FicAffServiceProfesseurBesoinsTRMD"},
}};

const char* ClePonderation()
{
    // The setting is read at each call, so the column title and the caption of the option box both
    // follow the display's present choice.
    return AffService::ReglagesAffService().ChoixAffichagePonderation != 0 ? "FicAffServiceProfesseurPonderation"
                                                                            : "FicAffServiceProfesseurEcart";
}

// Detail levels 0 and 1 both count as disciplines alone; the option of one teacher per page needs
// level 2 or more.
bool DisciplinesSeules() { return ReglagesServices().NiveauDetailProfesseur <= 1; }

TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevision("FicImpServiceProfesseurImpressionServiceDesProfesseurs",
                                  "FicImpServiceProfesseurServiceDesProfesseurs", 480);
}

uint8_t Niveau(const TLigneService& l)
{
    // Whatever is not a discipline, a teacher or a subject is treated as a course.
    switch (AffService::GenreDeLigne(l)) {
    case AffService::GenreLigneService::Discipline:
        return N::Discipline;
    case AffService::GenreLigneService::Ressource:
        return N::Professeur;
    case AffService::GenreLigneService::Matiere:
        return N::Service;
    default:
        return N::Cours;
    }
}

} // namespace fic_imp_service_professeur
namespace fispr = fic_imp_service_professeur;

bool& AffichageHSAMoins()
{
    // One value shared by the whole program, false at the start and changed through the returned
    // reference. It is not part of the form's options; DefinirColonnes reads it to decide on the
    // HSAMoins column.
    static bool affichage = false;
    return affichage;
}

std::vector<TLigneImpServiceProfesseur> ConstruireImpressionServiceProfesseur(
    const std::vector<TLigneImpServiceProfesseur>& rangees, const TOptionsImpServiceProfesseur& options, uint32_t R,
    const TLigneImpServiceProfesseur& total)
{
    namespace N = NiveauLigneServiceProfesseurImp;
    const bool parDiscipline = options.UnePageParDiscipline;
    // When both options are set, the discipline wins, as in OptionsChargees, so at most one kind
    // of page break applies.
    const bool parProfesseur = options.UnePageParProfesseur && !parDiscipline;
    std::vector<TLigneImpServiceProfesseur> lignes;
    lignes.reserve(rangees.size() + 1);
    // The group before ends with a rule, blank rows up to the page's end (none when it ended there).
    const auto fermer = [&] {
        // Before the first group there is nothing to close, and back() needs a line.
        if (lignes.empty())
            return;
        // The mark goes on the group's last real line, so it is set before the blank ones are
        // added.
        lignes.back().DernierDuGroupe = true;
        // With R = 30 and 42 lines, 18 blank lines lead to 60, where the next group opens a page;
        // at exactly 60 none is added. With R = 0 there is no page to fill.
        while (R != 0 && lignes.size() % R != 0)
            lignes.push_back(TLigneImpServiceProfesseur{.Vide = true});
    };
    // Points into rangees, which stays unchanged here, and not into lignes, whose elements move
    // when it grows.
    const TLigneImpServiceProfesseur* discipline = nullptr;
    for (const TLigneImpServiceProfesseur& r : rangees) {
        // A discipline row is held back and copied in front of each of its teachers: D, P1, P2
        // becomes D, P1, a page break, then D, P2. A discipline with no teacher row after it is
        // thus not printed.
        if (parProfesseur) {
            if (r.Niveau == N::Discipline) {
                discipline = &r;
                continue;
            }
            if (r.Niveau == N::Professeur) {
                // The page is closed before the discipline is copied, so that the copy stands at
                // the top of the teacher's page.
                fermer();
                if (discipline != nullptr)
                    lignes.push_back(*discipline);
            }
        } else if (parDiscipline && r.Niveau == N::Discipline)
            fermer();
        lignes.push_back(r);
    }
    // The last group gets its closing mark without blank lines, as no group follows it. The total
    // line belongs to the continuous print, where it is added even when there are no rows.
    if (parDiscipline || parProfesseur) {
        if (!lignes.empty())
            lignes.back().DernierDuGroupe = true;
    } else
        lignes.push_back(total);
    return lignes;
}

std::vector<TColonneImpServiceProfesseur> ColonnesImpServiceProfesseur(double W, const TOptionsImpServiceProfesseur& o,
                                                                       const TContexteColonnesServiceProfesseur& x)
{
    namespace C = ColonneServiceProfesseurImp;
    // The first four columns do not depend on any option: DessinerCellule stretches its headings
    // over band columns 1 to 4 and 2 to 4. The TRMD needs come only with the real needs, whose
    // column draws their common title. HSAMoins follows the context alone and not the HSA option.
    const bool imprimee[C::Nombre] = {true,
                                      true,
                                      true,
                                      true,
                                      o.Modalite && x.Modalites,
                                      o.Alternance,
                                      o.Apport,
                                      o.Occupation,
                                      o.Ponderation,
                                      o.HEff,
                                      o.AHE,
                                      o.HSA,
                                      x.HSAMoins,
                                      o.Besoins,
                                      o.Besoins && x.BesoinsTRMD};
    return ColonnesSelonPoids<TColonneImpServiceProfesseur>(W, imprimee,
                                                            [](size_t c) { return fispr::Colonnes[c].Poids; });
}

// ---- the form ----

TFicheImpServiceProfesseur::TFicheImpServiceProfesseur(QWidget* owner)
    : TFicheImpPrevision(fispr::Parametres(), "CadreServiceProfesseur", 62, owner)
{
    if (NombreLignesServicesVisibles() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    // Both boxes are kept because OptionsChargees and the exclusion below change them after their
    // creation.
    FParProfesseur = FCadre.Ajouter(FCadre.Disposition(), "UnePageParProfesseur", 10, 18,
                                    "FicImpServiceProfesseurUnProfesseurParPage", "OnImprimeUnePageParProfesseur",
                                    false, FOptions.UnePageParProfesseur);
    FParDiscipline = FCadre.Ajouter(FCadre.Disposition(), "UnePageParDiscipline", 270, 18,
                                    "FicImpServiceProfesseurUneDisciplineParPage", "OnImprimeUnePageParDiscipline",
                                    false, FOptions.UnePageParDiscipline);
    // Checking one page option unchecks the other.
    const auto exclure = [](TQxSkinCheckBox* boite, TQxSkinCheckBox* autre, bool& autreValeur) {
        // The handler the box already had is moved into the new one and runs first, so its own
        // work is done before the other option is cleared. The other option is held by reference
        // to the field in FOptions, which lives as long as the form.
        boite->OnClick = [boite, autre, &autreValeur, avant = std::move(boite->OnClick)](QObject* o) {
            if (avant)
                avant(o);
            if (boite->Checked()) {
                // The field and the box are changed separately: the box is unchecked without its
                // event, so no handler would bring the field up to date.
                autreValeur = false;
                CocherSansEvenement(*autre, false);
            }
        };
    };
    exclure(FParProfesseur, FParDiscipline, FOptions.UnePageParDiscipline);
    exclure(FParDiscipline, FParProfesseur, FOptions.UnePageParProfesseur);
    FCadre.Ajouter(
        FCadre.Contenu(),
        {{"colModalite", 10, 18, 98, "FicImpServiceProfesseurModalite", "OnImprimeModalite", FOptions.Modalite},
         {"colAlternance", 110, 18, 98, "FicImpServiceProfesseurAlternance", "OnImprimeAlternance", FOptions.Alternance},
         {"colApport", 210, 18, 98, "FicImpServiceProfesseurApport", "OnImprimeApport", FOptions.Apport},
         {"colOccupation", 310, 18, 98, "FicImpServiceProfesseurOccupation", "OnImprimeOccupation", FOptions.Occupation},
         // Its caption follows the display's weighting choice.
         {"colPonderation", 420, 18, 105, "FicAffServiceProfesseurPonderation", "OnImprimePonderation",
          FOptions.Ponderation},
         {"colHEff", 10, 38, 98, "FicImpServiceProfesseurHEff", "OnImprimeHEff", FOptions.HEff},
         {"colAHE", 110, 38, 98, "FicImpServiceProfesseurAHE", "OnImprimeAHE", FOptions.AHE},
         {"colHSA", 210, 38, 98, "FicImpServiceProfesseurHSA", "OnImprimeHSA", FOptions.HSA},
         {"colBesoins", 310, 38, 98, "FicImpServiceProfesseurBesoins", "OnImprimeBesoins", FOptions.Besoins}},
        true);
    // The name must stay the one given in the list above: findChild returns null for an unknown
    // name, and OptionsChargees uses the pointer without a test.
    FPonderation = FCadre.Contenu()->findChild<TQxSkinCheckBox*>(QStringLiteral("colPonderation"));
}

TFicheImpServiceProfesseur::~TFicheImpServiceProfesseur() = default;

void TFicheImpServiceProfesseur::OptionsChargees()
{
    FPonderation->SetCaption(QString::fromStdString(TraduireCle(fispr::ClePonderation())));
    // The click handlers do not see options that are loaded, so a pair of options both set is
    // settled here.
    if (FOptions.UnePageParDiscipline && FOptions.UnePageParProfesseur) {
        FOptions.UnePageParProfesseur = false;
        CocherSansEvenement(*FParProfesseur, false);
    }
    // A display of the disciplines alone has no teacher to put on a page.
    const bool disciplines = fispr::DisciplinesSeules();
    if (disciplines) {
        FOptions.UnePageParProfesseur = false;
        CocherSansEvenement(*FParProfesseur, false);
    }
    // Called in both cases, so that the box becomes available again once the display shows
    // teachers.
    FParProfesseur->setEnabled(!disciplines);
}

void TFicheImpServiceProfesseur::PreparerImpression()
{
    Rapport().LignesFixes = 2;
}

std::vector<TLigneImpServiceProfesseur> TFicheImpServiceProfesseur::RangeesAffichees()
{
    namespace S = AffService::StylePolice;
    namespace C = ColonneServiceProfesseurImp;
    namespace N = NiveauLigneServiceProfesseurImp;
    const AffService::TJeuCouleursService couleurs{};
    const uint32_t couleur3 = uint32_t(TQxSkinListe::CouleurPremierSkin(3));
    const uint32_t couleur5 = uint32_t(TQxSkinListe::CouleurPremierSkin(5));
    const uint32_t couleur6 = uint32_t(TQxSkinListe::CouleurPremierSkin(6));
    std::vector<TLigneImpServiceProfesseur> rangees;
    // The text, image and style functions called below are not given the row, so they must run
    // inside this visit, while the model is on it.
    AffService::ModeleLignesServices().PourChaqueLigne([&](const TLigneService& ligne) {
        const TLigneService* l = &ligne;
        TLigneImpServiceProfesseur r;
        r.Niveau = fispr::Niveau(*l);
        for (size_t c = 0; c < C::Nombre; ++c) {
            // The needs are a discipline's.
            if ((c == C::BesoinsReels || c == C::BesoinsTRMD) && r.Niveau != N::Discipline)
                continue;
            // The modality is the one cell whose image matters, so it asks for the whole cell; the
            // others ask for their text alone.
            if (c == C::Modalite) {
                const AffService::TCelluleService cellule =
                    AffService::CelluleService(fispr::Cellules[c].Cle, couleurs, false, 0, 0);
                r.Textes[c] = cellule.Texte;
                // The image is remembered on course lines only; on the other levels it is ignored.
                r.CoEnseignement = r.Niveau == N::Cours && !cellule.Image.empty();
            } else
                r.Textes[c] = AffService::TexteColonneService(fispr::Cellules[c].Cle);
        }
        const uint8_t style = AffService::StylePoliceLigne();
        // Both bounds are included, which is why the whole row goes from 0 to C::Nombre - 1.
        const auto colorer = [&](size_t premiere, size_t derniere, uint32_t fond, uint32_t police, uint8_t s) {
            for (size_t c = premiere; c <= derniere; ++c) {
                r.Fonds[c] = fond;
                r.Polices[c] = police;
                r.Styles[c] = s;
            }
        };
        // The whole row gets a base look first and the cases below paint over parts of it. On a
        // service line, the discipline and teacher cells therefore stay white with the row's own
        // style.
        colorer(0, C::Nombre - 1, uint32_t(clWhite), uint32_t(clBlack), style);
        switch (r.Niveau) {
        case N::Discipline:
            colorer(0, C::Nombre - 1, couleur6, uint32_t(clWhite), S::Gras);
            break;
        // The two ranks decide on the name alone: with equal ranks it is bold on the row's colour,
        // otherwise plain on white. From the subject column on, the row is coloured either way.
        case N::Professeur:
            // The teacher's name stands out on his own row of reference.
            if (l->RangPrincipal == l->RangSecondaire)
                colorer(C::Professeur, C::Professeur, couleur5, uint32_t(clBlack), S::Gras);
            else
                colorer(C::Professeur, C::Professeur, uint32_t(clWhite), uint32_t(clBlack), S::Normal);
            colorer(C::Matiere, C::Nombre - 1, couleur5, uint32_t(clBlack), S::Gras);
            break;
        case N::Service:
            colorer(C::Matiere, C::Nombre - 1, couleur3, uint32_t(clBlack), S::Gras);
            break;
        default:
            // A course of another open base in italic.
            colorer(0, C::Nombre - 1, uint32_t(clWhite), uint32_t(clBlack),
                    style == S::Italique ? S::Italique : S::Normal);
            break;
        }
        rangees.push_back(std::move(r));
    });
    return rangees;
}

TLigneImpServiceProfesseur TFicheImpServiceProfesseur::LigneTotal() const
{
    namespace C = ColonneServiceProfesseurImp;
    TLigneImpServiceProfesseur t;
    t.Total = true;
    // As a discipline line, the total gets its first cell stretched over four columns by
    // DessinerCellule, which then draws nothing in the teacher, subject and class columns.
    t.Niveau = NiveauLigneServiceProfesseurImp::Discipline;
    const uint32_t couleur6 = uint32_t(TQxSkinListe::CouleurPremierSkin(6));
    for (size_t c = 0; c < C::Nombre; ++c) {
        // The figures begin just after the alternation column; the cells before them are silver.
        const bool figure = c >= C::Alternance + 1;
        t.Fonds[c] = figure ? couleur6 : uint32_t(clSilver);
        t.Polices[c] = uint32_t(clWhite);
        t.Styles[c] = AffService::StylePolice::Gras;
        if (fispr::Cellules[c].Total != nullptr)
            t.Textes[c] = fispr::Cellules[c].Total();
    }
    // The loop above fills this total whatever the setting, so it has to be cleared afterwards.
    if (!AffService::ReglagesAffService().AvecBesoinsTRMD)
        t.Textes[C::BesoinsTRMD].clear();
    // In colour the silver cells say it is the total.
    if (NoirEtBlanc())
        t.Textes[C::Discipline] = TraduireCle("FicImpServiceProfesseurTotal");
    return t;
}

std::vector<TLigneImpServiceProfesseur> TFicheImpServiceProfesseur::DisposerLignes(uint32_t N)
{
    // Works on a copy, so that the user's choice in FOptions stays as it is. The detail level is
    // tested again because the display may have changed since the options were loaded.
    TOptionsImpServiceProfesseur options = FOptions;
    if (fispr::DisciplinesSeules())
        options.UnePageParProfesseur = false;
    // The total line is built in each case; it is left out of the result when a page option
    // applies.
    return ConstruireImpressionServiceProfesseur(RangeesAffichees(), options, N, LigneTotal());
}

int32_t TFicheImpServiceProfesseur::ColonneBande(size_t colonne) const
{
    // Gives the band column, counted from 1, of a column that is printed. With the modality and
    // alternation columns left out, the contribution is the fifth entry and gives 5; a column that
    // is not printed gives 0, which no band column has.
    for (size_t i = 0; i < FColonnes.size(); ++i)
        if (FColonnes[i].Colonne == colonne)
            return int32_t(i) + 1;
    return 0;
}

void TFicheImpServiceProfesseur::DefinirColonnes(TQRVCLBande& bande)
{
    // A call for a new layout starts from an empty band; otherwise the columns would pile up.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    const TContexteColonnesServiceProfesseur contexte{GestionModalites(), AffichageHSAMoins(),
                                                      AffService::ReglagesAffService().AvecBesoinsTRMD};
    // Must be renewed before the band is painted: the function declared below passes on printed
    // positions, which both drawing methods look up in this list.
    FColonnes = ColonnesImpServiceProfesseur(r.LargeurImprimable * 10, FOptions, contexte);
    std::vector<double> largeurs;
    for (const TColonneImpServiceProfesseur& c : FColonnes)
        largeurs.push_back(c.Largeur);
    AjouterColonnes(
        bande, largeurs,
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
               const TEtatLigne& etat) {
            if (etat.LigneFixe)
                DessinerTitre(b, canevas, rect, ligne, colonne);
            else
                DessinerCellule(b, canevas, rect, ligne, colonne, etat.DerniereLignePage);
        },
        true);
}

void TFicheImpServiceProfesseur::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                               size_t colonne) const
{
    namespace F = FormatTexteBande;
    namespace C = ColonneServiceProfesseurImp;
    const size_t c = FColonnes[colonne].Colonne;
    const int32_t numero = int32_t(colonne) + 1;
    const uint16_t format = F::Centre | F::CentreVertical | F::LigneSeule;
    // Titles are cut to their cell except in these two columns.
    const bool couper = c != C::Apport && c != C::Occupation;
    const auto titre = [&](const QRect& zone, const char* cle) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(TraduireCle(cle)), format, BorduresBande::Toutes,
                              clSilver, true, false, clBlack, couper);
    };
    const bool besoins = c == C::BesoinsReels || c == C::BesoinsTRMD;
    if (!besoins) {
        // One cell over both title rows.
        if (ligne == 0)
            titre(bande.RectCellules(rect, numero, numero, 0, 2),
                  c == C::Ponderation ? fispr::ClePonderation() : fispr::Colonnes[c].Titre);
        // On the second title line nothing is drawn, as the cell begun on the first already covers
        // it.
        return;
    }
    // Each needs column has its own title on the second line; the first line is left to their
    // common title.
    if (ligne == 1) {
        titre(rect, fispr::Colonnes[c].Titre);
        return;
    }
    // On the first line the TRMD column draws nothing, because the title drawn from the real needs
    // column stretches over it.
    if (c != C::BesoinsReels)
        return;
    // The needs' title over both needs columns, one point smaller over the real needs alone.
    const int32_t trmd = ColonneBande(C::BesoinsTRMD);
    // Reduced because the title has a single column to fit in. The lower limit of 1 is there
    // because QFont needs a size above zero.
    if (trmd == 0) {
        QFont police = canevas.font();
        police.setPointSizeF(std::max(1.0, police.pointSizeF() - 1));
        canevas.setFont(police);
    }
    titre(bande.RectCellules(rect, numero, trmd != 0 ? trmd : numero, 0), "FicAffServiceProfesseurBesoins");
}

void TFicheImpServiceProfesseur::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                 uint32_t ligne, size_t colonne, bool derniereDePage)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace S = AffService::StylePolice;
    namespace C = ColonneServiceProfesseurImp;
    namespace N = NiveauLigneServiceProfesseurImp;
    const TLigneImpServiceProfesseur& l = *FCourante;
    if (l.Vide)
        return;
    const size_t c = FColonnes[colonne].Colonne;
    const QString texte = QString::fromStdString(l.Textes[c]);
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const TColor fond = TColor(l.Fonds[c]);
    const TColor police = TColor(l.Polices[c]);
    const bool gras = (l.Styles[c] & S::Gras) != 0, italique = (l.Styles[c] & S::Italique) != 0;
    // The cells of the first two columns are open at the top and bottom, so that they join into
    // one tall cell down the group; the bottom border closes them at the end of the group or page.
    const uint8_t cotes = uint8_t(B::Gauche | B::Droite | (l.DernierDuGroupe || derniereDePage ? B::Bas : 0));
    // The band counts its columns from 1, so the discipline is 1 and the class is 4, these four
    // being printed in each case.
    const auto sur = [&](int32_t premiere, int32_t derniere) {
        return bande.RectCellules(rect, premiere, derniere, int32_t(ligne));
    };
    // A discipline line stretches its name over four columns. Teacher and service lines recall it
    // in grey, and a course line leaves the cell empty but keeps its borders.
    if (c == C::Discipline) {
        if (l.Niveau == N::Discipline)
            bande.DessinerCellule(canevas, sur(1, 4), texte, gauche, B::Toutes, fond, gras, italique, police, true);
        else if (l.Niveau == N::Cours)
            bande.DessinerCellule(canevas, rect, QString(), gauche, cotes, fond, false, false, clBlack, true);
        else
            bande.DessinerCellule(canevas, rect, texte, gauche, cotes, fond, gras, italique, fispr::Gris, true);
        return;
    }
    // A discipline line draws nothing here, its first cell already covering this column. A
    // teacher's name covers columns 2 to 4, a service line recalls it in grey and a course line
    // leaves it blank.
    if (c == C::Professeur) {
        if (l.Niveau == N::Professeur)
            bande.DessinerCellule(canevas, sur(2, 4), texte, gauche, B::Toutes, fond, gras, italique, clBlack, true);
        else if (l.Niveau == N::Service)
            bande.DessinerCellule(canevas, rect, texte, gauche, cotes, fond, gras, italique, fispr::Gris, true);
        else if (l.Niveau == N::Cours)
            bande.DessinerCellule(canevas, rect, QString(), gauche, cotes, fond, false, false, clBlack, true);
        return;
    }
    if (c == C::Matiere || c == C::Classe) {
        // Discipline and teacher lines skip these two columns, which their stretched name already
        // fills; drawing here would wipe out part of it.
        if (l.Niveau == N::Service || l.Niveau == N::Cours)
            bande.DessinerCellule(canevas, rect, texte, gauche, B::Toutes, fond, gras, italique, police, true);
        return;
    }
    if (c == C::Modalite) {
        bande.DessinerCellule(canevas, rect, texte, gauche, B::Toutes, fond, gras, italique, police, true);
        if (l.CoEnseignement) {
            // The square takes nine tenths of the height, rounded down, and is centred vertically:
            // a cell 20 high gives a side of 18 with 1 above it. The text is drawn first, so the
            // picture lies over it.
            const int32_t cote = int32_t(rect.height() * 0.9);
            QRect carre(rect.right() - cote, rect.top() + (rect.height() - cote) / 2, cote, cote);
            TQRVCLReport::CarreCentre(carre, 0.8);
            Rapport().DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), fond);
        }
        return;
    }
    // From here on the column is the alternation, which is centred, or a figure, which is set to
    // the right. HEff and AHE are placed at the top of the cell, the other figures at mid-height.
    const uint16_t format = c == C::Alternance ? uint16_t(F::Centre | F::CentreVertical | F::LigneSeule)
                            : c == C::HEff || c == C::AHE ? uint16_t(F::Droite | F::Haut | F::LigneSeule)
                                                          : uint16_t(F::Droite | F::CentreVertical | F::LigneSeule);
    // Figures are never cut.
    bande.DessinerCellule(canevas, rect, texte, format, B::Toutes, fond, gras, italique, police, c == C::Alternance);
}

void InscrireFicheImpServiceProfesseur()
{
    // The form is made without an owner and the definition received is not used; the returned
    // pointer owns the form.
    InscrireFabriqueImpression("TFicheImpServiceProfesseur", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpServiceProfesseur>();
    });
}
