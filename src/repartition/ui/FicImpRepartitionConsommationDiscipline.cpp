/*
 * Turns the allocation-by-discipline table into print lines and draws them cell by cell under two
 * title rows. DisposerLignes picks the table, ConstruireImpressionConsommationDiscipline flattens
 * it into numbered lines holding their final texts, and DefinirColonnes ties the drawing functions
 * to the band's columns. Drawing computes no figures: it reads the line FCourante points to.
 * Columns count from 1 in the drawing, with the values of columns 3 to 8 at indexes 0 to 5 of
 * Valeurs.
 */
#include "repartition/ui/FicImpRepartitionConsommationDiscipline.h"

#include "repartition/ui/FicheRepartitionParDiscipline.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <optional>

namespace fic_imp_repartition_consommation {

namespace G = GenreLigneConsommationImp;

// The teacher lines' discipline column, one block under its discipline line.
constexpr TColor Gris = 0xE0E0E0;

// The display's columns 3 to 8 of a row.
template <class TTexte>
std::array<std::string, 6> Valeurs(TTexte texte)
{
    // Index and column differ by 3: v[0] asks for column "3", v[5] for column "8". DessinerCellule
    // applies the reverse shift, so the two must change together.
    std::array<std::string, 6> v;
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = texte(std::to_string(i + 3));
    return v;
}

// A title over its rows and columns (from 1): the key, the last column, the rows it covers from the first.
struct TTitre {
    // Null where a title further left already covers the cell.
    const char* Cle;
    int32_t Derniere;
    int32_t Lignes;
};
// By title row and column; none where a title above covers the cell.
std::optional<TTitre> Titre(uint32_t ligne, int32_t colonne)
{
    // Indexed by column less one. Column 4's title runs on to column 5, hence the null entry
    // there. The titles of columns 4 and 7 are one row high and leave room for the second row's
    // titles.
    static const TTitre haut[8] = {{"FicAffRepartitionParDisciplineDiscipline", 1, 2},
                                   {"FicImpRepartitionConsommationDisciplineProfesseur", 2, 2},
                                   {"FicAffRepartitionParDisciplineApport", 3, 2},
                                   {"FicAffRepartitionParDisciplineHeuresAffectees", 5, 1},
                                   {nullptr, 0, 0},
                                   {"FicAffRepartitionParDisciplineInutilisee", 6, 2},
                                   {"FicpparmHeure", 7, 1},
                                   {"FicAffRepartitionParDisciplineEcart", 8, 2}};
    if (colonne < 1 || colonne > 8)
        return std::nullopt;
    if (ligne == 0)
        return haut[colonne - 1].Cle != nullptr ? std::optional<TTitre>(haut[colonne - 1]) : std::nullopt;
    // Second row: columns 1, 2, 3, 6 and 8 get nothing, their first-row titles being two rows
    // high.
    switch (colonne) {
    case 4:
        return TTitre{"FicAffRepartitionParDisciplineDisc", 4, 1};
    case 5:
        return TTitre{"FicAffRepartitionParDisciplineHorsDisc", 5, 1};
    case 7:
        return TTitre{"FicImpRepartitionConsommationDisciplineSup", 7, 1};
    default:
        return std::nullopt;
    }
}

} // namespace fic_imp_repartition_consommation
namespace firc = fic_imp_repartition_consommation;

std::vector<TLigneImpConsommationDiscipline> ConstruireImpressionConsommationDiscipline(
    const TTableRepartitionDisciplines& table, uint32_t N)
{
    namespace G = GenreLigneConsommationImp;
    std::vector<TLigneImpConsommationDiscipline> lignes;
    lignes.reserve(table.Lignes.size() + 2);
    // Last discipline name met, kept for the recall on a later page; this relies on a discipline's
    // total line coming before its teachers in the table.
    std::string discipline;
    for (size_t i = 0; i < table.Lignes.size(); ++i) {
        const auto texte = [&](const std::string& c) { return TexteCelluleRepartitionDiscipline(table, c, i, false); };
        TLigneImpConsommationDiscipline l;
        l.Valeurs = firc::Valeurs(texte);
        if (table.Lignes[i].EstTotal()) {
            l.GenreLigne = G::Discipline;
            discipline = texte("1");
            l.Discipline = discipline;
        } else {
            l.GenreLigne = G::Professeur;
            l.Enseignant = texte("2");
            l.NonAffecte = table.Lignes[i].NonAffecte != 0;
            // The first line of a page recalls whose teachers it lists.
            if (N != 0 && lignes.size() % N == 0)
                l.Discipline = discipline;
        }
        // Pushed after the page test, which reads lignes.size() as this line's own index: with N =
        // 40, the 41st line sees 40 and is taken as the first of page two.
        lignes.push_back(std::move(l));
    }
    // Hours without a teacher first, establishment totals last. Both carry their name in
    // Enseignant, where DessinerCellule looks for it.
    for (const int32_t cumul : {0, 1}) {
        TLigneImpConsommationDiscipline l;
        l.GenreLigne = cumul == 0 ? G::TotalNonAffecte : G::Totaux;
        l.Enseignant = TexteCumulRepartitionDiscipline(table, "2", cumul);
        l.Valeurs = firc::Valeurs([&](const std::string& c) { return TexteCumulRepartitionDiscipline(table, c, cumul); });
        lignes.push_back(std::move(l));
    }
    for (size_t i = 0; i < lignes.size(); ++i)
        lignes[i].NumeroLigne = uint32_t(i + 1);
    return lignes;
}

std::vector<double> LargeursImpConsommation(double W, double w)
{
    // Scales the shares 300, 500 and six times w so that they fill W exactly. With W = 2100 and w
    // = 100, k is 1.5 and the widths are 450, 750 and six of 150. The value columns scale too, so
    // they end up narrower than w when k is below 1. A denominator that is not positive gives zero
    // widths instead of a division by zero.
    const double k = 6 * w + 800 > 0 ? W / (6 * w + 800) : 0;
    std::vector<double> largeurs = {300 * k, 500 * k};
    largeurs.resize(8, w * k);
    return largeurs;
}

// ---- the form ----

TFicheImpRepartitionConsommationDiscipline::TFicheImpRepartitionConsommationDiscipline(QWidget* owner)
    : TFicheImpLignesDisposees(
          ParametresLignesDisposeesSansChoix("FicImpRepartitionConsommationDisciplineImpression", "WinPrAffectationParDiscipline"),
          owner)
{
    // A count of one already means that no teacher was entered.
    if (NombreDeProfesseurs() <= 1)
        Texte = TraduireCle("WinImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpRepartitionConsommationDiscipline::~TFicheImpRepartitionConsommationDiscipline() = default;

void TFicheImpRepartitionConsommationDiscipline::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    // Must match the rows 0 and 1 that Titre answers for.
    r.LignesFixes = 2;
    r.TexteMesure = "9999H99";
}

std::vector<TLigneImpConsommationDiscipline> TFicheImpRepartitionConsommationDiscipline::DisposerLignes(uint32_t N)
{
    // The display's table while it is shown, else the same table built for the print.
    if (const TFicheRepartitionParDiscipline* fiche = FicheRepartitionParDisciplineAffichee();
        fiche != nullptr && fiche->Table() != nullptr)
        return ConstruireImpressionConsommationDiscipline(*fiche->Table(), N);
    // The table built here lives until the call returns; that is enough, as the print lines keep
    // their own strings and no reference to it.
    return ConstruireImpressionConsommationDiscipline(ConstruireRepartitionDisciplines(), N);
}

void TFicheImpRepartitionConsommationDiscipline::DefinirColonnes(TQRVCLBande& bande)
{
    // Emptied first so that a further call does not add the eight columns to those already there.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    AjouterColonnes(
        bande, LargeursImpConsommation(r.LargeurImprimable * 10, (r.LargeurTexteMesure + 1) * 10),
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
               const TEtatLigne& etat) {
            // Fixed lines are the title rows, for which ligne serves as row 0 or 1. The band's
            // column index starts at 0, the drawing functions' at 1.
            if (etat.LigneFixe)
                DessinerTitre(b, canevas, rect, ligne, int32_t(colonne) + 1);
            else
                DessinerCellule(b, canevas, rect, int32_t(colonne) + 1, etat.DerniereLignePage);
        },
        true);
}

void TFicheImpRepartitionConsommationDiscipline::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                               uint32_t ligne, int32_t colonne)
{
    namespace F = FormatTexteBande;
    const std::optional<firc::TTitre> titre = firc::Titre(ligne, colonne);
    // Drawing nothing matters here: a cell painted at this place would cover part of the wider or
    // taller title drawn from another cell.
    if (!titre)
        return;
    bande.DessinerCellule(canevas, bande.RectCellules(rect, colonne, titre->Derniere, int32_t(ligne), titre->Lignes),
                          QString::fromStdString(TraduireCle(titre->Cle)), F::Centre | F::CentreVertical | F::LigneSeule,
                          BorduresBande::Toutes, clSilver, true, false, clBlack, true);
}

void TFicheImpRepartitionConsommationDiscipline::DessinerCellule(TQRVCLBande& bande, QPainter& canevas,
                                                                 const QRect& rect, int32_t colonne, bool finDePage)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneConsommationImp;
    // FCourante must already point to the line being drawn.
    const TLigneImpConsommationDiscipline& l = *FCourante;
    if (l.GenreLigne == G::Vide)
        return;
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    const bool total = l.GenreLigne == G::TotalNonAffecte || l.GenreLigne == G::Totaux;
    // Column 1 paints the name over columns 1 and 2; column 2 then matches neither test and stays
    // undrawn, so the name is not painted over.
    if (total) {
        const TColor fond = TQxSkinListe::CouleurPremierSkin(6);
        // The total's name across the discipline and teacher columns.
        if (colonne == 1)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 1, 2, 0), QString::fromStdString(l.Enseignant),
                                  gauche, B::Toutes, fond, true, false, clWhite, true);
        else if (colonne > 2)
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Valeurs[size_t(colonne - 3)]), droite,
                                  B::Toutes, fond, true, false, clWhite, true);
        return;
    }
    const bool discipline = l.GenreLigne == G::Discipline;
    const TColor fond = discipline ? TQxSkinListe::CouleurPremierSkin(2) : clWhite;
    if (colonne == 1) {
        if (discipline) {
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Discipline), gauche, B::Toutes, fond, true,
                                  false, clBlack, true);
            return;
        }
        // Side borders alone let successive teacher lines read as one grey block. The bottom
        // border closes it at the end of a page; elsewhere the fully bordered line that follows
        // the block does so.
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Discipline), gauche,
                              uint8_t(B::Gauche | B::Droite | (finDePage ? B::Bas : 0)), firc::Gris, false, false,
                              clBlack, true);
        return;
    }
    if (colonne == 2) {
        // Hours without a teacher stand out in italics.
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Enseignant), gauche, B::Toutes, fond, discipline,
                              l.NonAffecte, clBlack, true);
        return;
    }
    bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Valeurs[size_t(colonne - 3)]), droite, B::Toutes, fond,
                          discipline, false, clBlack, true);
}

void InscrireFicheImpRepartitionConsommationDiscipline()
{
    // The factory ignores the definition it receives and hands over ownership of a form made
    // without an owner.
    InscrireFabriqueImpression("TFicheImpRepartitionConsommationDiscipline", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRepartitionConsommationDiscipline>();
    });
}
