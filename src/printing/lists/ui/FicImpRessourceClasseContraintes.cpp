/*
 * Prints subject-pair constraints as one titled block per class. Blocs reads the pairs from the
 * class constraint display's form, DisposerLignes turns them into page lines, and the eight column
 * routines set by DefinirColonnes paint them: subjects in columns 1 and 2, rules in 3 to 8. The
 * longest subject label travels from Blocs to the column widths through FLongueurLibelle, so the
 * widths fit the labels only once the lines are laid out. A cell that spans rows or columns is
 * painted whole by its first cell, and the cells it covers draw nothing.
 */
#include "printing/lists/ui/FicImpRessourceClasseContraintes.h"

#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicAffContrainteClasse.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_ressource_classe_contraintes {

// The display kind whose selected classes are read for the Selection choice.
constexpr uint8_t GenreAffichageClasses = 3;
// The index ParcourirClasses follows; it gives the classes, and so the blocks, their name order.
constexpr int32_t IndexClasseNom = 3;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRessourceMatiereContraintesTitreFenetre";
    p.CleTitrePage = "FicImpRessourceMatiereContraintesListeDesContraintes";
    p.CleTitrePageOuverture = "FicImpRessourceMatiereContraintesListeContraintes";
    p.CleCadreOptions = "WinImpressionDisposition";
    p.AvecRessources = true;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // DisposerLignes passes this same constant to LignesContraintes; changing it in one place only
    // would make the form and the layout disagree on the smallest page.
    p.LignesMinimum = LignesMinimumContraintesClasses;
    p.CoeffHauteurLigne = 1.1;
    p.Largeur = 553;
    p.Hauteur = 442;
    p.CleUnBlocParPage = "FicImpRessourceClasseContraintesUneClasseParPage";
    p.OptionUnBlocParPage = "UneClasseParPage";
    return p;
}

// Only the first constraint of the list counts. An empty list gives 0, and the v != 0 flag tells
// TexteMaximumContrainte that there is no maximum to write.
std::string Maximum(const std::vector<uint32_t>& contraintes)
{
    const uint32_t v = contraintes.empty() ? 0 : MaxHeuresContrainteMatiere(contraintes.front());
    return TexteMaximumContrainte(v != 0, v, TOutilDuree::NombreDePasEnChaine(double(v)));
}

// Takes one point off the painter's font for the life of the object. The destructor restores the
// whole painter state on every way out of the column routine, so a reduction never carries over to
// the next cell.
struct TPoliceReduite {
    QPainter& canevas;
    explicit TPoliceReduite(QPainter& c) : canevas(c)
    {
        canevas.save();
        QFont f = canevas.font();
        // A font sized in pixels reports -1 here, and a size of 1 or less would fall to zero or
        // below, which Qt refuses: both are left as they are. 9 points become 8.
        if (f.pointSizeF() > 1)
            f.setPointSizeF(f.pointSizeF() - 1);
        canevas.setFont(f);
    }
    ~TPoliceReduite() { canevas.restore(); }
};

} // namespace fic_imp_ressource_classe_contraintes
namespace ficc = fic_imp_ressource_classe_contraintes;

TFicheImpRessourceClasseContraintes::TFicheImpRessourceClasseContraintes(QWidget* owner)
    : TFicheImpLignesDisposees(ficc::Parametres(), owner)
{
    if (NombreDeClasses() == 1)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpRessourceClasseContraintes::~TFicheImpRessourceClasseContraintes() = default;

// Walks the class table in name order and keeps the classes that match the choice. Classes with an
// empty name are left out whatever the choice, and a table that can't be reached gives an empty
// list.
std::vector<uint32_t> TFicheImpRessourceClasseContraintes::Classes(Choix choix)
{
    std::vector<uint32_t> classes;
    auto* t = cadre::Article<TClasse>(TableClasse);
    if (t == nullptr)
        return classes;
    // Read for the Selection choice only; the other two choices never look at this set.
    const std::set<uint32_t> choisies =
        choix == Choix::Selection ? RessourcesSelectionnees(ficc::GenreAffichageClasses) : std::set<uint32_t>();
    // The walk moves the table's current record; the guard puts it back for the callers that rely
    // on it.
    XiPositionGuard garde(t);
    ParcourirClasses(ficc::IndexClasseNom, [&] {
        const uint32_t classe = XiNumeroCourant(t);
        // t points at the current record, so EstExtraite is that of the class the walk stands on
        // at this step.
        const bool prise = choix == Choix::Tout || (choix == Choix::Extraction && t->EstExtraite != 0) ||
                           (choix == Choix::Selection && choisies.count(classe) != 0);
        if (prise && !NomClasse(classe).empty())
            classes.push_back(classe);
        // false lets the walk go on to the next class.
        return false;
    });
    return classes;
}

// The counts are those of the class list print, so both forms show the same figures for the same
// state of the list.
void TFicheImpRessourceClasseContraintes::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    TFicheImpRessourceClasseListe::CompterClassesAffichees(selection, extraction, tout);
}

// Tout is tested first and Selection is what remains when neither of the other two is set, so
// there is always a choice.
TFicheImpRessourceClasseContraintes::Choix TFicheImpRessourceClasseContraintes::ChoixImprime() const
{
    if (Imprimante()->RessourceTout())
        return Choix::Tout;
    return Imprimante()->RessourceExtraction() ? Choix::Extraction : Choix::Selection;
}

// Builds the blocks and, through longueurLibelle, reports the longest subject label met. The pairs
// and their order come from the constraint display's form; without that form there are no blocks
// and the length stays at 10.
std::vector<TBlocContraintes> TFicheImpRessourceClasseContraintes::Blocs(Choix choix, size_t& longueurLibelle)
{
    // Set before any return, so the caller never computes widths from an old or unset length; 10
    // is also the floor for short labels.
    longueurLibelle = 10;
    std::vector<TBlocContraintes> blocs;
    TFicheAffContrainteClasse* fenetre = FicheAffContrainteClasse();
    if (fenetre == nullptr)
        return blocs;
    const auto allonger = [&](const std::string& libelle) {
        // Measured on the QString, not on the std::string: an accented letter takes two bytes in
        // UTF-8 but counts for one here.
        longueurLibelle = std::max<size_t>(longueurLibelle, size_t(QString::fromStdString(libelle).size()));
    };
    for (uint32_t classe : Classes(choix)) {
        TBlocContraintes bloc;
        bloc.Titre = TraduireCle("FicImpRessourceClasseContraintesTitreListe") + " " + NomClasse(classe);
        for (const TPaireContraintes& p : fenetre->PairesDeClasse(classe)) {
            const std::string a = LibelleMatiere(fenetre->MatiereDePosition(p.Premiere));
            const std::string b = LibelleMatiere(fenetre->MatiereDePosition(p.Seconde));
            std::array<bool, 4> regles{};
            // A rule holds as soon as its list has one constraint. The index t is also the rule's
            // column less 3: t = 0 is drawn in column 3, t = 3 in column 6.
            for (size_t t = 0; t < 4; ++t)
                regles[t] = !p.Listes[0][t].empty();
            allonger(a);
            allonger(b);
            // The succession ban depends on the order of the subjects, so its list for the reverse
            // order, Listes[1], is passed apart. The other rules and the two maxima are taken from
            // Listes[0] alone and hold for the pair as a whole.
            for (TLigneContrainte& l :
                 LignesDuCouple(a, b, p.UneMatiere(), regles, !p.Listes[1][TypeContrainteMatiere::SuccessionInterdite].empty(),
                                ficc::Maximum(p.Listes[0][TypeContrainteMatiere::MaxHeuresDemiJour]),
                                ficc::Maximum(p.Listes[0][TypeContrainteMatiere::MaxHeuresJour])))
                bloc.Lignes.push_back(std::move(l));
        }
        // A class without pairs gets no block, so no title stands over nothing.
        if (!bloc.Lignes.empty())
            blocs.push_back(std::move(bloc));
    }
    return blocs;
}

// N is the number of lines that fit on a page. The choice and the pairs are read again at each
// call, and FLongueurLibelle is refreshed on the way for DefinirColonnes.
std::vector<TLigneContrainte> TFicheImpRessourceClasseContraintes::DisposerLignes(uint32_t N)
{
    TOptionsLignesContraintes o;
    o.LignesParPage = N;
    o.UnBlocParPage = UnBlocParPage();
    o.TitreColonne1 = TraduireCle("FicAffContrainteClasseMatiere1");
    o.TitreColonne2 = TraduireCle("FicAffContrainteClasseMatiere2");
    o.Suite = TraduireCle("FicImpStructureMEFServicesSuite");
    return LignesContraintes(Blocs(ChoixImprime(), FLongueurLibelle), o, LignesMinimumContraintesClasses);
}

// Gives two equal subject columns, then six equal rule columns of six digits each. With W = 1900,
// w9 = 20, wW = 41 and 25 characters, a subject asks for 594 and a rule for 120, 1908 in all: too
// wide, so the subjects drop to (1900 - 840) / 2 = 530.
std::vector<double> TFicheImpRessourceClasseContraintes::LargeursColonnes(double W, double w9, double wW,
                                                                           size_t longueurLibelle)
{
    // Keeps the columns from vanishing when the report gives no character width.
    w9 = std::max(w9, 1.0);
    wW = std::max(wW, 1.0);
    double matiere = std::floor(double(longueurLibelle) * wW * 0.58);
    double regle = std::floor(6 * w9);
    if (W < 2 * matiere + 6 * regle) {
        // Rules keep their width as long as it is at most an eighth of the page. Seven rule widths
        // are set aside for six columns, so the total stays one rule width under W. With W = 800
        // and rules of 120, a rule falls to 100 and a subject to 50.
        regle = std::min(regle, std::floor(W / 8));
        matiere = std::trunc((W - 7 * regle) / 2);
    }
    std::vector<double> l(8, regle);
    l[0] = l[1] = matiere;
    return l;
}

void TFicheImpRessourceClasseContraintes::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    // Both the page and the character widths are multiplied by 10 to share the unit of the column
    // widths.
    const std::vector<double> largeurs =
        LargeursColonnes(r.LargeurImprimable * 10, r.LargeurChiffre * 10, r.LargeurLettre * 10, FLongueurLibelle);
    for (int32_t c = 1; c <= 8; ++c)
        bande.AjouterColonne(0, 255, largeurs[size_t(c - 1)],
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // The drawing methods below use FCourante without testing it;
                                 // this is the test they count on.
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 ficc::TPoliceReduite police(canevas);
                                 if (c <= 2)
                                     DessinerMatiere(b, canevas, rect, ligne, c);
                                 else
                                     DessinerRegle(b, canevas, rect, ligne, c);
                             });
}

// Draws columns 1 and 2. Couple tells where a data line stands: 0 for a subject with itself, 1 and
// 2 for the first and second line of a pair of subjects.
void TFicheImpRessourceClasseContraintes::DessinerMatiere(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                          uint32_t ligne, int32_t colonne)
{
    namespace F = FormatTexteBande;
    const TLigneContrainte& l = *FCourante;
    const QString texte = QString::fromStdString(colonne == 1 ? l.Nom : l.Nom2);
    QRect r = rect;
    switch (l.Genre) {
    case GenreLigneContrainte::TitresColonnes1:
        // The subject titles cover both title rows, which is why TitresColonnes2 has no case here
        // and falls to the default.
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
        bande.DessinerCellule(canevas, r, texte, F::Centre | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes,
                              clSilver, true, false, clBlack, true);
        break;
    case GenreLigneContrainte::Titre:
        // Column 1 paints the block title across the eight columns and over two rows; column 2
        // must stay silent or it would write over it.
        if (colonne == 1) {
            bande.RectColonnes(r, 1, 8);
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
            const TQRVCLReport& rapport = Rapport();
            // The columns may add up to less than the page, so the title is stretched to the
            // printable edge. The -1 is there because QRect's right() is the last pixel inside.
            r.setRight(std::max(r.right(), rapport.PixelX(TQRVCLBande::OrigineX + rapport.LargeurImprimable) - 1));
            bande.DessinerCellule(canevas, r, QString::fromStdString(l.Titre), F::Gauche | F::CentreVertical | F::LigneSeule,
                                  l.Separateur ? BorduresBande::Haut : 0, clWhite, true, false, clBlack, true);
        }
        break;
    case GenreLigneContrainte::Donnee:
        // The first line paints the ground and frame for both lines, so it has to be drawn before
        // the second.
        if (l.Couple == 1) {
            // The frame of the pair's two lines, then the text on this one.
            QRect cadre = rect;
            bande.RectLignes(cadre, int32_t(ligne), int32_t(ligne) + 1);
            bande.PeindreFond(canevas, cadre, clWhite, true);
            TQRVCLBande::TracerBordures(canevas, cadre, BorduresBande::Toutes, clBlack);
        }
        if (l.Couple == 0)
            bande.DessinerCellule(canevas, r, texte, F::Gauche | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes,
                                  clWhite, false, false, clBlack, true);
        else {
            // Text only: filling or framing the second line here would cover the frame already
            // drawn around the pair.
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, r, texte, F::Gauche | F::CentreVertical | F::LigneSeule, true,
                                     QStringLiteral("."));
        }
        break;
    default:
        break;
    }
}

// Draws columns 3 to 8. Succession, in column 6, is marked line by line; the other rules share one
// cell over both lines of a pair.
void TFicheImpRessourceClasseContraintes::DessinerRegle(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                        uint32_t ligne, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const TLigneContrainte& l = *FCourante;
    constexpr uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    QRect r = rect;
    switch (l.Genre) {
    case GenreLigneContrainte::TitresColonnes1:
        // Column 3 draws the heading over 3 to 5 and column 7 the one over 7 and 8; columns 4, 5
        // and 8 are covered and draw nothing on this row.
        if (colonne == 3 || colonne == 7) {
            bande.RectColonnes(r, colonne, colonne == 3 ? 5 : 8);
            bande.DessinerCellule(canevas, r,
                                  TexteTraduit(colonne == 3 ? "FicAffContrainteClasseIncompatibilite"
                                                            : "FicAffContrainteClasseMaxHoraire"),
                                  centre, B::Toutes, clSilver, true, false, clBlack, true);
        } else if (colonne == 6) {
            // No bottom border here and no top border on the next title row: the two halves read
            // as one box holding two words.
            bande.DessinerCellule(canevas, r, TexteTraduit("FicImpRessourceClasseContraintesAbrevSuccession"), centre,
                                  B::Haut | B::Gauche | B::Droite, clSilver, true, false, clBlack, true);
        }
        break;
    case GenreLigneContrainte::TitresColonnes2: {
        static const char* const cles[] = {"FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ",
                                           "FicAffContrainteClasse2J", "FicImpRessourceClasseContraintesAbrevInterdit",
                                           "FicAffContrainteClasseDemiJ", "FicAffContrainteClasseJ"};
        // Columns 3 to 8 map to entries 0 to 5, so column 6 takes the fourth key. A column below 3
        // would read before the array.
        bande.DessinerCellule(canevas, r, TexteTraduit(cles[colonne - 3]), centre,
                              colonne == 6 ? uint8_t(B::Gauche | B::Droite | B::Bas) : B::Toutes, clSilver, true, false,
                              clBlack, true);
        break;
    }
    case GenreLigneContrainte::Donnee:
        if (colonne == 6) {
            DessinerMarqueImage(*this, bande, canevas, r, l.Regles[3], "CocheCroixRouge");
            break;
        }
        // The other rules: one cell over both lines of a pair.
        if (l.Couple == 2)
            break;
        if (l.Couple == 1)
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
        if (colonne <= 5) {
            DessinerMarqueImage(*this, bande, canevas, r, l.Regles[size_t(colonne - 3)], "CocheCroixRouge");
        } else {
            const QString texte = QString::fromStdString(colonne == 7 ? l.MaxDemiJournee : l.MaxJournee);
            // A text of one character is centred; longer or empty ones are set to the right.
            bande.DessinerCellule(canevas, r, texte,
                                  uint16_t((texte.size() == 1 ? F::Centre : F::Droite) | F::CentreVertical | F::LigneSeule),
                                  B::Toutes, clWhite, false, false, clBlack, true);
        }
        break;
    default:
        break;
    }
}
