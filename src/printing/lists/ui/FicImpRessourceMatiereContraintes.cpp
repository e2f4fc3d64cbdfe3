/*
 * Prints the constraints between pairs of subjects, one titled block per pair with a line per
 * class. DisposerLignes turns the choice made in the print panel into a list of pairs, has Blocs
 * read a block for each, and hands the blocks to LignesContraintes to be cut into pages.
 * DefinirColonnes then installs one drawing routine per column, and these paint whatever line
 * FCourante points to. FLongueurNom links the two stages: the layout measures the longest class
 * name into it and the column widths are computed from it, so widths set before a layout are based
 * on the previous value.
 */
#include "printing/lists/ui/FicImpRessourceMatiereContraintes.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicCntMa.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_ressource_matiere_contraintes {

constexpr uint8_t GenreAffichageMatieres = 1;
constexpr int32_t IndexMatiereLibelle = 3;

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
    p.LignesMinimum = LignesMinimumContraintesCouples;
    p.Largeur = 553;
    p.Hauteur = 485;
    p.CleUnBlocParPage = "FicImpRessourceMatiereContraintesUnCoupleParPage";
    p.OptionUnBlocParPage = "UnCoupleParPage";
    return p;
}

// The subjects marked extracted, in label order.
std::vector<uint32_t> MatieresExtraites()
{
    std::vector<uint32_t> matieres;
    void* t = cadre::Handle(TableMatiere);
    if (t == nullptr)
        return matieres;
    // Built only after the null test, and alive until the function returns, so it covers the whole
    // walk, during which the table's current record moves from subject to subject.
    XiPositionGuard garde(t);
    ParcourirMatieres(IndexMatiereLibelle, [&] {
        const uint32_t m = XiNumeroCourant(t);
        if (MatiereExtraite(m))
            matieres.push_back(m);
        return 0;
    });
    return matieres;
}

// Text of an hour maximum. A constraint number of 0 means the pair has none for this class; it
// gives v = 0, just as a constraint holding 0 hours does, so both print the same text.
std::string Maximum(uint32_t contrainte)
{
    const uint32_t v = contrainte != 0 ? MaxHeuresContrainteMatiere(contrainte) : 0;
    return TexteMaximumContrainte(v != 0, v, TOutilDuree::NombreDePasEnChaine(double(v)));
}

// The class panel's sort when the display shows one, else by class name.
int32_t ColonneTri()
{
    TFicheContraintesMatiere* f = FicheContraintesMatiere();
    return f != nullptr && f->PanelClasses() != nullptr ? f->PanelClasses()->ColonneTri() : 0;
}

// Builds the block of the pair (a, b), with its class lines in the order of the sort column `tri`.
// `longueurNom` is read as well as written: it only ever grows, so passing the same variable for
// several blocks leaves the longest name of them all.
TBlocContraintes Bloc(uint32_t a, uint32_t b, int32_t tri, size_t& longueurNom)
{
    TBlocContraintes bloc;
    bloc.Titre = TraduireCle("FicImpRessourceMatiereContraintesContraintes") + " " + LibelleMatiere(a);
    // A subject constrained with itself is named once in the title, not as "X / X".
    if (b != a)
        bloc.Titre += " / " + LibelleMatiere(b);
    for (const TLigneContrainteMatiereClasse& c : TFicheContrainteMatiereClasse::LignesDuCouple(a, b, tri)) {
        TLigneContrainte l;
        l.Genre = GenreLigneContrainte::Donnee;
        l.Nom = NomClasse(c.Classe);
        // Entries 0 to 4 are plain yes or no rules, of which only the presence is kept; entries 5
        // and 6 are the constraints whose hours Maximum looks up.
        for (size_t r = 0; r < 5; ++r)
            l.Regles[r] = c.Contraintes[r] != 0;
        l.MaxDemiJournee = Maximum(c.Contraintes[5]);
        l.MaxJournee = Maximum(c.Contraintes[6]);
        // Measured on the QString, so an accented letter counts once and not as its two UTF-8
        // bytes. It has to come before the push_back, which moves the name out of `l`.
        longueurNom = std::max<size_t>(longueurNom, size_t(QString::fromStdString(l.Nom).size()));
        bloc.Lignes.push_back(std::move(l));
    }
    return bloc;
}

// The font one point smaller while a cell is drawn.
struct TPoliceReduite {
    QPainter& canevas;
    explicit TPoliceReduite(QPainter& c) : canevas(c)
    {
        // Saved before the font changes, so that the restore in the destructor brings back the
        // caller's font along with any pen or brush the cell drawing sets. The painter must
        // outlive this object.
        canevas.save();
        QFont f = canevas.font();
        // Qt reports -1 for a font sized in pixels and refuses a size of zero or less, so such a
        // font, or one of a single point, is left as it is.
        if (f.pointSizeF() > 1)
            f.setPointSizeF(f.pointSizeF() - 1);
        canevas.setFont(f);
    }
    ~TPoliceReduite() { canevas.restore(); }
};

} // namespace fic_imp_ressource_matiere_contraintes
namespace fimc = fic_imp_ressource_matiere_contraintes;

TFicheImpRessourceMatiereContraintes::TFicheImpRessourceMatiereContraintes(QWidget* owner)
    : TFicheImpLignesDisposees(fimc::Parametres(), owner)
{
    // With no subject selected in the display, Texte receives the message telling what to select
    // before printing.
    if (InfosGenre(fimc::GenreAffichageMatieres).Selection.Nombre == 0)
        Texte = TraduireCle("WinImpressionPourImprimerContraintesMatieres");
}

TFicheImpRessourceMatiereContraintes::~TFicheImpRessourceMatiereContraintes() = default;

// The display is tested first because MatiereA is static and would answer without it. Blocs takes
// the resulting 0 as nothing to print.
uint32_t TFicheImpRessourceMatiereContraintes::MatiereCourante()
{
    return FicheContraintesMatiere() != nullptr ? TFicheContraintesMatiere::MatiereA() : 0;
}

void TFicheImpRessourceMatiereContraintes::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The captions first: the panel adds the counts to them.
    TQxSkinImprimante& p = *Imprimante();
    p.LibelleSelection(TexteTraduit("FicImpRessourceMatiereContraintesUniqCoupleSelect"));
    p.LibelleExtraction(TexteTraduit("FicImpRessourceMatiereContraintesLesCouplesMatSelect"));
    p.LibelleTout(TexteTraduit("FicImpRessourceMatiereContraintesToutesLesMat"));
    p.GroupeRessources->SetCaption(QStringLiteral(" ") +
                                   TexteTraduit("FicImpRessourceMatiereContraintesLibGroupBoxChoix") +
                                   QStringLiteral(" "));
    p.EmpilerChoixRessources(true);
    const uint32_t a = MatiereCourante();
    // The counts are of pairs, not of subjects: the current subject stands for one selected pair,
    // and its linked subjects give the count of the second choice.
    selection = a != 0 ? 1 : 0;
    extraction = int32_t(TFicheContraintesMatiere::MatieresLieesA(a).size());
    tout = 0;
    // Adds up the linked subjects of each extracted subject without removing duplicates: two
    // extracted subjects with 2 and 3 links give 5. Blocs walks the same two lists, so this is
    // also the number of blocks it prints for that choice.
    for (uint32_t m : fimc::MatieresExtraites())
        tout += int32_t(TFicheContraintesMatiere::MatieresLieesA(m).size());
}

// The panel's generic buttons carry a different meaning here: its "tout" prints the pairs of the
// extracted subjects, its "extraction" those of the current subject, and otherwise the single
// displayed pair is printed. "Tout" is tested first and wins.
TFicheImpRessourceMatiereContraintes::Choix TFicheImpRessourceMatiereContraintes::ChoixImprime() const
{
    if (Imprimante()->RessourceTout())
        return Choix::Extraction;
    return Imprimante()->RessourceExtraction() ? Choix::MatiereCourante : Choix::Couple;
}

std::vector<TBlocContraintes> TFicheImpRessourceMatiereContraintes::Blocs(Choix choix, size_t& longueurNom)
{
    // Restarts from the minimum on each call, so a long name from an earlier layout does not keep
    // the class column wide.
    longueurNom = 7;
    std::vector<TBlocContraintes> blocs;
    const int32_t tri = fimc::ColonneTri();
    std::vector<uint32_t> matieres;
    // The two other choices both start from the current subject alone. Without one the list stays
    // empty and no block is returned.
    if (choix == Choix::Extraction)
        matieres = fimc::MatieresExtraites();
    else if (const uint32_t a = MatiereCourante(); a != 0)
        matieres = {a};
    for (uint32_t a : matieres) {
        // Here the partner is the one chosen in the display, not each linked subject, so this
        // choice gives one block at most, and none while no partner is chosen.
        if (choix == Choix::Couple) {
            if (const uint32_t b = TFicheContraintesMatiere::MatiereB(); b != 0)
                blocs.push_back(fimc::Bloc(a, b, tri, longueurNom));
            continue;
        }
        for (uint32_t b : TFicheContraintesMatiere::MatieresLieesA(a))
            blocs.push_back(fimc::Bloc(a, b, tri, longueurNom));
    }
    return blocs;
}

std::vector<TLigneContrainte> TFicheImpRessourceMatiereContraintes::DisposerLignes(uint32_t N)
{
    TOptionsLignesContraintes o;
    o.LignesParPage = N;
    o.UnBlocParPage = UnBlocParPage();
    o.TitreColonne1 = TraduireCle("FicContrainteMatiereClasseClasse");
    o.Suite = TraduireCle("FicImpStructureMEFServicesSuite");
    // Blocs fills FLongueurNom while the argument is evaluated, so the member is up to date once
    // this returns. The minimum number of lines is the same constant that Parametres gives the
    // form.
    return LignesContraintes(Blocs(ChoixImprime(), FLongueurNom), o, LignesMinimumContraintesCouples);
}

// The class column is sized from the longest name and the seven rule columns from six digits. With
// w9 = 20, wW = 33 and 10 letters, the class gets floor(191.4) = 191 and each rule 120, 1031 in
// all. On a wider page the remainder stays unused; on a narrower one the widths are cut to total
// W.
std::vector<double> TFicheImpRessourceMatiereContraintes::LargeursColonnes(double W, double w9, double wW,
                                                                            size_t longueurNom)
{
    // A character width below 1, such as an unmeasured 0, counts as 1, so the wanted widths do not
    // collapse to nothing.
    w9 = std::max(w9, 1.0);
    wW = std::max(wW, 1.0);
    double classe = std::floor(double(longueurNom) * wW * 0.58);
    double regle = std::floor(6 * w9);
    if (W < classe + 7 * regle) {
        // The class column gives way first, and the rules shrink only once they exceed an eighth
        // of the page. Continuing the example, W = 1000 keeps rules of 120 and leaves 160 for the
        // class; W = 900 lowers the rules to 112 and leaves 116. The class column thus never ends
        // up narrower than a rule.
        regle = std::min(regle, std::floor(W / 8));
        classe = std::trunc(W - 7 * regle);
    }
    std::vector<double> l(8, regle);
    l[0] = classe;
    return l;
}

void TFicheImpRessourceMatiereContraintes::DefinirColonnes(TQRVCLBande& bande)
{
    // Without this, a second call would add eight more columns after the first eight.
    bande.ViderColonnes();
    const TQRVCLReport& r = Rapport();
    // The report's measures are multiplied by 10 to reach the tenths of a millimetre that
    // LargeursColonnes works in; the same unit goes to AjouterColonne.
    const std::vector<double> largeurs =
        LargeursColonnes(r.LargeurImprimable * 10, r.LargeurChiffre * 10, r.LargeurLettre * 10, FLongueurNom);
    for (int32_t c = 1; c <= 8; ++c)
        bande.AjouterColonne(0, 255, largeurs[size_t(c - 1)],
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // DessinerClasse and DessinerRegle dereference FCourante without
                                 // testing it, so this check has to stay ahead of both. The column
                                 // number is captured by value because the loop is over by the
                                 // time a cell is drawn.
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 fimc::TPoliceReduite police(canevas);
                                 // Column 1 is the class, so columns 2 to 8 pass on rules 1 to 7.
                                 if (c == 1)
                                     DessinerClasse(b, canevas, rect, ligne);
                                 else
                                     DessinerRegle(b, canevas, rect, ligne, c - 1);
                             });
}

void TFicheImpRessourceMatiereContraintes::DessinerClasse(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                          uint32_t ligne)
{
    namespace F = FormatTexteBande;
    const TLigneContrainte& l = *FCourante;
    switch (l.Genre) {
    case GenreLigneContrainte::TitresColonnes1: {
        QRect r = rect;
        // Stretches the heading over its own line and the next. The second heading line falls in
        // the default case below, so nothing is painted over the lower half.
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
        bande.DessinerCellule(canevas, r, QString::fromStdString(l.Nom), F::Centre | F::CentreVertical | F::LigneSeule,
                              BorduresBande::Toutes, clSilver, true, false, clBlack, true);
        break;
    }
    case GenreLigneContrainte::Titre: {
        QRect r = rect;
        // The title is drawn once, from column 1, across all eight columns and two lines;
        // DessinerRegle draws nothing for this kind of line.
        bande.RectColonnes(r, 1, 8);
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
        const TQRVCLReport& rapport = Rapport();
        // Columns narrower than the page would cut a long title short, so the right edge goes out
        // to the printable limit. The max keeps it from moving inwards, and the -1 is there
        // because QRect::right() is the last pixel inside.
        r.setRight(std::max(r.right(), rapport.PixelX(TQRVCLBande::OrigineX + rapport.LargeurImprimable) - 1));
        bande.DessinerCellule(canevas, r, QString::fromStdString(l.Titre), F::Gauche | F::CentreVertical | F::LigneSeule,
                              l.Separateur ? BorduresBande::Haut : 0, clWhite, true, false, clBlack, true);
        break;
    }
    case GenreLigneContrainte::Donnee:
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Nom), F::Gauche | F::CentreVertical | F::LigneSeule,
                              BorduresBande::Toutes, clWhite, false, false, clBlack, true);
        break;
    default:
        break;
    }
}

void TFicheImpRessourceMatiereContraintes::DessinerRegle(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                         uint32_t, int32_t regle)
{
    namespace F = FormatTexteBande;
    const TLigneContrainte& l = *FCourante;
    constexpr uint16_t centre = F::Centre | F::CentreVertical | F::LigneSeule;
    switch (l.Genre) {
    case GenreLigneContrainte::TitresColonnes1: {
        // Three titles over the rules 1 to 3, 4 and 5, 6 and 7, each drawn from its first column.
        static const struct {
            int32_t Premiere, Derniere;
            const char* Cle;
        } groupes[] = {{1, 3, "FicContrainteMatiereClasseIncompatibilite"},
                       {4, 5, "FicContrainteMatiereClasseSI"},
                       {6, 7, "FicContrainteMatiereClasseMaxHoraire"}};
        // Rules 2, 3, 5 and 7 match no group and leave their cell to the wider title. The + 1
        // skips the class column: the group of rules 4 and 5 covers columns 5 and 6.
        for (const auto& g : groupes)
            if (g.Premiere == regle) {
                QRect r = rect;
                bande.RectColonnes(r, g.Premiere + 1, g.Derniere + 1);
                bande.DessinerCellule(canevas, r, TexteTraduit(g.Cle), centre, BorduresBande::Toutes, clSilver, true,
                                      false, clBlack, true);
            }
        break;
    }
    case GenreLigneContrainte::TitresColonnes2: {
        // Indexed by rule - 1, so the seven keys must keep the order of the rules. The half-day
        // and day keys come twice, for rules 1 and 2 and again for the maxima 6 and 7.
        static const char* const cles[] = {"FicContrainteMatiereClasseDemiJ", "FicContrainteMatiereClasseJ",
                                           "FicContrainteMatiereClasse2J",    "FicContrainteMatiereClasse12",
                                           "FicContrainteMatiereClasse21",    "FicContrainteMatiereClasseDemiJ",
                                           "FicContrainteMatiereClasseJ"};
        bande.DessinerCellule(canevas, rect, TexteTraduit(cles[regle - 1]), centre, BorduresBande::Toutes, clSilver,
                              true, false, clBlack, true);
        break;
    }
    case GenreLigneContrainte::Donnee:
        // Rules 1 to 5 read Regles[0] to Regles[4] and show a mark; 6 and 7 are texts already
        // formatted by Maximum.
        if (regle <= 5) {
            DessinerMarqueImage(*this, bande, canevas, rect, l.Regles[size_t(regle - 1)], "CocheCroixRouge");
        } else {
            const QString texte = QString::fromStdString(regle == 6 ? l.MaxDemiJournee : l.MaxJournee);
            // A text of a single character is centred; any other goes to the right, so that the
            // hour values line up.
            const uint16_t alignement = texte.size() == 1 ? F::Centre : F::Droite;
            bande.DessinerCellule(canevas, rect, texte, uint16_t(alignement | F::CentreVertical | F::LigneSeule),
                                  BorduresBande::Toutes, clWhite, false, false, clBlack, true);
        }
        break;
    default:
        break;
    }
}
