/*
 * Prints the rows shown by the class services display, with the columns chosen in the options.
 * RangeesAffichees copies each row into texts, colours and styles,
 * ConstruireImpressionServiceClasse adds the page breaks, rules and recall marks, and
 * DessinerCellule paints the result from FCourante. A print line keeps a text for each declared
 * column, printed or not. FColonnes, set by DefinirColonnes, translates the position of a printed
 * column into its index in these arrays, so it must be set before a cell is drawn.
 */
#include "forecast/ui/FicImpServiceClasse.h"

#include "forecast/ui/FicheAffichageServiceClasse.h"

#include "forecast/displays/WinAffService.h"
#include "forecast/services/WinServi.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <algorithm>

// The rows are taken by value because their texts are moved into the result. R = 0 means no
// paging: nothing is filled up and no line is marked for recall.
std::vector<TLigneImpServiceClasse> ConstruireImpressionServiceClasse(std::vector<TLigneImpServiceClasse> rangees,
                                                                      bool unePageParClasse, uint32_t R)
{
    std::vector<TLigneImpServiceClasse> lignes;
    lignes.reserve(rangees.size());
    for (TLigneImpServiceClasse& r : rangees) {
        // The first class starts no new page: there is no line before it to carry the rule, and
        // back() needs one. With R = 10 and 13 lines so far, seven blank lines are added and the
        // class starts at index 20, the top of the third page.
        if (unePageParClasse && r.Genre == GenreLigneServiceClasseImp::Classe && !lignes.empty()) {
            // Set before the blank lines are added, while back() is still the last row of the
            // class that ends.
            lignes.back().Trait = true;
            // A class that ended at the bottom of a page leaves no blank page.
            while (R != 0 && lignes.size() % R != 0)
                lignes.push_back(TLigneImpServiceClasse{.Vide = true});
        }
        r.Vide = false;
        r.Trait = false;
        // Taken before the row is added, size() is the index the row will get: with R = 40, the
        // rows at 0, 40 and 80 open a page. The blank lines count too, so this must follow the
        // filling above.
        r.Repeter = R != 0 && lignes.size() % R == 0;
        lignes.push_back(std::move(r));
    }
    if (!lignes.empty())
        lignes.back().Trait = true;
    return lignes;
}

std::vector<TColonneImpServiceClasse> ColonnesImpServiceClasse(double W, const TOptionsImpServiceClasse& o,
                                                               bool modalites)
{
    namespace C = ColonneServiceClasseImp;
    // Class, parts, subject, teacher, modality, course with, alternation, occupation, weighted hours.
    constexpr double Poids[C::Nombre] = {200, 200, 200, 200, 100, 200, 150, 150, 150};
    // The entries follow the order of ColonneServiceClasseImp. The first four are printed whatever
    // the options, and DessinerCellule counts on it when it stretches a heading up to band column
    // 4.
    const bool imprimee[C::Nombre] = {true, true, true, true, o.Modalite && modalites, o.CoursAvec, o.Alternance,
                                      o.Occupation, o.HEff};
    return ColonnesSelonPoids<TColonneImpServiceClasse>(W, imprimee, [&](size_t c) { return Poids[c]; });
}

// ---- the form ----

namespace fic_imp_service_classe {

constexpr TColor Gris = 0x808080;

TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevision("FicImpServiceClasseImpressionServiceDesClasses",
                                  "FicImpServiceClasseServicesDesClasses", 438);
}

// The row's kind: a class's own line heads its parts' lines.
uint8_t Genre(const TLigneService& l)
{
    switch (AffService::GenreDeLigne(l)) {
    case AffService::GenreLigneService::Detail:
        return GenreLigneServiceClasseImp::Cours;
    case AffService::GenreLigneService::Matiere:
        return GenreLigneServiceClasseImp::Matiere;
    default:
        // A part has a secondary rank of its own: principal 5 with secondary 8 is a part, while 5
        // with 5, or 5 with 0, is the class itself. Kinds of line not listed above end here too.
        return l.RangSecondaire != l.RangPrincipal && l.RangSecondaire != 0 ? GenreLigneServiceClasseImp::Partie
                                                                             : GenreLigneServiceClasseImp::Classe;
    }
}

} // namespace fic_imp_service_classe
namespace fisc = fic_imp_service_classe;

TFicheImpServiceClasse::TFicheImpServiceClasse(QWidget* owner)
    : TFicheImpPrevision(fisc::Parametres(), "CadreServiceClasse", 43, owner)
{
    if (NombreLignesServicesVisibles() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.Ajouter(FCadre.Disposition(), "UnePageParClasse", 10, 18, "FicImpServiceClasseUneClasseParPage",
                   "OnImprimeUnePageParClasse", false, FOptions.UnePageParClasse);
    FCadre.Ajouter(FCadre.Contenu(),
                   {{"colModalite", 10, 18, 85, "FicImpServiceClasseModalite", "OnImprimeModalite", FOptions.Modalite},
                    {"colCoursAvec", 100, 18, 95, "FicImpServiceClasseCoursAvec", "OnImprimeCoursAvec", FOptions.CoursAvec},
                    {"colAlternance", 200, 18, 87, "FicImpServiceClasseAlternance", "OnImprimeAlternance",
                     FOptions.Alternance},
                    {"colOccupation", 300, 18, 105, "FicImpServiceClasseOccupation", "OnImprimeOccupation",
                     FOptions.Occupation},
                    {"colHEff", 410, 18, 115, "FicImpServiceClasseHEff", "OnImprimeHEff", FOptions.HEff}},
                   true);
}

TFicheImpServiceClasse::~TFicheImpServiceClasse() = default;

std::vector<TLigneImpServiceClasse> TFicheImpServiceClasse::RangeesAffichees()
{
    namespace S = AffService::StylePolice;
    namespace G = GenreLigneServiceClasseImp;
    namespace C = ColonneServiceClasseImp;
    // The column at index c provides the key of cell c, so ColonneServiceClasseImp must keep the
    // order of this array.
    const std::array<TColonneDeclareeService, 9>& colonnes = ColonnesServiceClasse();
    const TJeuxCouleurs& jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    const AffService::TJeuCouleursService couleurs{};
    std::vector<TLigneImpServiceClasse> rangees;
    // CelluleService and StylePoliceLigne are not given the row, so they have to be called inside
    // this visit, while the model is on it.
    AffService::ModeleLignesServices().PourChaqueLigne([&](const TLigneService& ligne) {
        const TLigneService* l = &ligne;
        TLigneImpServiceClasse r;
        r.Genre = fisc::Genre(*l);
        r.Couleurs.fill(uint32_t(clWhite));
        for (size_t c = 0; c < C::Nombre; ++c) {
            const AffService::TCelluleService cellule = AffService::CelluleService(colonnes[c].Cle, couleurs, false, 0, 0);
            r.Textes[c] = cellule.Texte;
            // The cell's image is reduced to a yes or no; DessinerCellule chooses the picture it
            // draws by itself.
            if (c == C::Modalite)
                r.CoEnseignement = !cellule.Image.empty();
        }
        // Colours from the given column to the last one. The columns before it keep the white
        // background set above and the style 0.
        const auto colorer = [&](size_t premiere, TColor fond, uint8_t style) {
            for (size_t c = premiere; c < C::Nombre; ++c) {
                r.Couleurs[c] = uint32_t(fond);
                r.Styles[c] = style;
            }
        };
        // A course line keeps its white background, and its style only when that is exactly
        // italic; any other style becomes normal.
        if (r.Genre == G::Cours)
            r.Styles.fill(AffService::StylePoliceLigne() == S::Italique ? S::Italique : S::Normal);
        else if (r.Genre == G::Matiere)
            colorer(C::Matiere, jeu.Couleurs[2], S::Gras);
        else {
            // The class column has its own colour on a heading line, so the common colouring
            // starts at the next column.
            colorer(C::Parties, jeu.Couleurs[4], S::Gras);
            r.Couleurs[C::Classe] = uint32_t(jeu.Couleurs[1]);
            r.Styles[C::Classe] = S::Gras;
        }
        rangees.push_back(std::move(r));
    });
    return rangees;
}

std::vector<TLigneImpServiceClasse> TFicheImpServiceClasse::DisposerLignes(uint32_t N)
{
    return ConstruireImpressionServiceClasse(RangeesAffichees(), FOptions.UnePageParClasse, N);
}

void TFicheImpServiceClasse::DefinirColonnes(TQRVCLBande& bande)
{
    // Without this, a second call would add its columns after those of the first.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    // The drawing function below receives a position among the printed columns and looks it up in
    // FColonnes, so this list and the declared columns must be renewed together.
    FColonnes = ColonnesImpServiceClasse(r.LargeurImprimable * 10, FOptions, GestionModalites());
    std::vector<double> largeurs;
    std::vector<QString> titres;
    for (const TColonneImpServiceClasse& c : FColonnes) {
        largeurs.push_back(c.Largeur);
        titres.push_back(QString::fromStdString(TraduireCle(ColonnesServiceClasse()[c.Colonne].Titre)));
    }
    // The titles are captured by copy: the local vector is gone by the time the cells are painted.
    AjouterColonnes(
        bande, largeurs,
        [this, titres](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                       const TEtatLigne& etat) {
            namespace F = FormatTexteBande;
            if (etat.LigneFixe)
                b.DessinerCellule(canevas, rect, titres[colonne], F::Centre | F::CentreVertical | F::LigneSeule,
                                  BorduresBande::Toutes, clSilver, true, false, clBlack, true);
            else
                DessinerCellule(b, canevas, rect, ligne, colonne, etat.DerniereLignePage);
        },
        true);
}

void TFicheImpServiceClasse::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                             size_t colonne, bool derniereDePage)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace S = AffService::StylePolice;
    namespace G = GenreLigneServiceClasseImp;
    namespace C = ColonneServiceClasseImp;
    // Set by the time a data cell is drawn; the title cells, handled apart in DefinirColonnes, do
    // not need it.
    const TLigneImpServiceClasse& l = *FCourante;
    if (l.Vide)
        return;
    const size_t c = FColonnes[colonne].Colonne;
    const QString texte = QString::fromStdString(l.Textes[c]);
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const TColor fond = TColor(l.Couleurs[c]);
    const bool gras = (l.Styles[c] & S::Gras) != 0, italique = (l.Styles[c] & S::Italique) != 0;
    // The class and part cells have no bottom border of their own, so it is added at the end of a
    // class, of a page or of the print.
    const uint8_t bas = l.Trait || derniereDePage ? B::Bas : 0;
    // Band columns are numbered from 1, while colonne starts at 0.
    const auto sur = [&](int32_t premiere, int32_t derniere) {
        return bande.RectCellules(rect, premiere, derniere, int32_t(ligne));
    };
    // The class and part columns: a heading line spans to the teacher column; a subject line recalls them in
    // grey, a course line only at the top of a page.
    if (c == C::Classe || c == C::Parties) {
        if (l.Genre == G::Classe || l.Genre == G::Partie) {
            // The class's name spans its line to the teacher column, a part's name from the parts column.
            if (l.Genre == G::Classe && c == C::Parties)
                return;
            // On a class line the cell goes from column 1 to 4. On a part line the class column
            // keeps its single cell and the part's name goes from column 2 to 4.
            const bool etendue = l.Genre == G::Classe || c == C::Parties;
            bande.DessinerCellule(canevas, etendue ? sur(int32_t(colonne) + 1, 4) : rect, texte, gauche, B::Toutes,
                                  fond, gras, italique, clBlack, true);
            return;
        }
        // A hidden text still gets its cell, because the side borders must run on down the page;
        // together these cells look like one tall cell.
        const bool visible = l.Genre == G::Matiere || l.Repeter;
        bande.DessinerCellule(canevas, rect, visible ? texte : QString(), gauche, B::Gauche | B::Droite | bas, clWhite,
                              false, italique, fisc::Gris, true);
        return;
    }
    // The name cell of a heading line covers its subject and teacher columns.
    if ((l.Genre == G::Classe || l.Genre == G::Partie) && c <= C::Professeur)
        return;
    // Unlike the class and the part, the subject and teacher of a course line are written on each
    // line, in grey.
    const bool cours = l.Genre == G::Cours;
    if (c == C::Matiere || c == C::Professeur) {
        bande.DessinerCellule(canevas, rect, texte, gauche, B::Toutes, fond, gras, italique,
                              cours ? fisc::Gris : clBlack, true);
        return;
    }
    if (c == C::Modalite && cours) {
        bande.DessinerCellule(canevas, rect, texte, gauche, B::Toutes, fond, gras, italique, fisc::Gris, true);
        if (l.CoEnseignement) {
            // QRect::right() is the last column inside the rectangle, hence the + 1: in a cell 100
            // wide and 20 high starting at 0, right() is 99 and the square covers 80 to 99. It is
            // painted after the text and so lies over its end.
            QRect carre(rect.right() - rect.height() + 1, rect.top(), rect.height(), rect.height());
            TQRVCLReport::CarreCentre(carre, 0.8);
            Rapport().DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), fond);
        }
        return;
    }
    // Both figures are set to the right. The last argument of the call decides whether a text too
    // long is cut, and it is false for HEff alone.
    const bool droite = c == C::Occupation || c == C::HEff;
    bande.DessinerCellule(canevas, rect, texte, (droite ? F::Droite : F::Gauche) | F::CentreVertical | F::LigneSeule,
                          B::Toutes, fond, gras, italique, clBlack, c != C::HEff);
}

void InscrireFicheImpServiceClasse()
{
    // The factory makes the form without an owner and takes nothing from the definition passed to
    // it.
    InscrireFabriqueImpression("TFicheImpServiceClasse",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpServiceClasse>(); });
}
