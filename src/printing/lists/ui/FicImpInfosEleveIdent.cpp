/*
 * Prints an identity sheet for each chosen student: identity, schooling and up to two guardians.
 * The constructor and showEvent set up the panel and settle which choice is active. DisposerLignes
 * then takes the student numbers from ElevesAImprimer, turns each into plain texts with
 * FicheEleve, and has LignesFichesEleves arrange them into lines for the page capacity. When the
 * report is drawn, the callbacks of DefinirColonnes pass the current line, FCourante, to
 * DessinerCellule, which picks spans, fonts and borders from the line's kind.
 */
#include "printing/lists/ui/FicImpInfosEleveIdent.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <cmath>

namespace fic_imp_infos_eleve_ident {

namespace G = GenreLigneFicheEleve;
namespace F = FormatTexteBande;
namespace B = BorduresBande;
constexpr uint8_t GenreAffichageEleves = 4;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpInfosEleveIdentBarTitreFenetre";
    p.CleTitrePage = "FicImpInfosEleveIdentTitre";
    p.AvecOptions = false;
    p.LignesDisposees = true;
    p.CoeffHauteurLigne = 1.0;
    p.Largeur = 560;
    p.Hauteur = 312;
    return p;
}

// Text fields start with a length byte, so the field takes one byte more than its text: a length
// of 5 means 6 bytes. The sum is held on 16 bits because a length of 255 gives 256.
std::string Texte(const uint8_t* champ) { return cadre::LireTexte(champ, 0, uint16_t(champ[0] + 1)); }

// The hook may be unset, in which case the answer is false and showEvent keeps the panel's
// ordinary captions.
bool FicheEleveCourante()
{
    const auto& chemin = CrochetsDesDefinitionsImpression().CheminAffichageCourant;
    return chemin && chemin() == "VOK.ELEVE.FICHE";
}

// Copies the numbers in the selection's own order; unlike the other two choices, they do not pass
// through the sorted lines of the list.
std::vector<uint32_t> ElevesSelectionnes()
{
    const TListeCardinaux& s = InfosGenre(GenreAffichageEleves).Selection;
    return std::vector<uint32_t>(s.Elements, s.Elements + s.Nombre);
}

// Goes through index 0 and leaves out the nameless student, so CompterRessources does not count
// that record either. The order does not matter to ElevesAImprimer, which sorts the result again.
// Without the table the list is empty.
std::vector<uint32_t> TousLesEleves()
{
    std::vector<uint32_t> eleves;
    auto* e = cadre::Article<TEleve>(TableEleve);
    if (e == nullptr)
        return eleves;
    XiPositionGuard garde(e);
    for (uint32_t n : cadre::NumerosDansIndex(e, 0))
        if (n != EleveSansNom())
            eleves.push_back(n);
    return eleves;
}

// Returns nothing for number 0, the nameless guardian, or a record that is missing or unreadable,
// so the caller can store the result directly as an absent guardian.
std::optional<TResponsableFicheEleve> Responsable(uint32_t r)
{
    auto* t = cadre::Article<TResponsable>(TableResponsable);
    if (r == 0 || t == nullptr || r == ResponsableSansNom() || !ResponsableExiste(r))
        return std::nullopt;
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, r))
        return std::nullopt;
    TResponsableFicheEleve f;
    f.Civilite = LibelleCivilite(t->Civilite);
    f.Nom = Texte(t->Nom);
    f.Prenoms = Texte(t->Prenoms);
    f.Adresse = {Texte(t->Adresse1), Texte(t->Adresse2), Texte(t->Adresse3), Texte(t->Adresse4)};
    f.CodePostal = Texte(t->CodePostal);
    // A city number of 0 means none is recorded, so no label is looked up and the text stays
    // empty.
    f.Ville = t->Ville != 0 ? LibelleVille(t->Ville) : std::string();
    f.EMail = Texte(t->EMail);
    f.Telephone = Texte(t->Telephone);
    f.TelephonePortable = Texte(t->TelephonePortable);
    f.AutreTelephone = Texte(t->AutreTelephone);
    f.AvecSMS = t->AvecSMS != 0;
    return f;
}

// A label (regular, a point smaller, a sixth lower) or a value (bold), cut with "." to the rectangle.
void Ecrire(TQRVCLBande& bande, QPainter& canevas, QRect r, const std::string& texte, bool libelle,
            uint16_t alignement = F::Gauche, int32_t agrandir = 0, bool gras = true)
{
    if (texte.empty())
        return;
    canevas.save();
    bande.AppliquerPolice(canevas, clBlack, libelle ? false : gras, false);
    QFont police = canevas.font();
    // With a report font of 8 points a label is written at 7 and a block title, enlarged by 4, at
    // 12. The floor of 1 keeps the size valid for a tiny font, as Qt requires a size above zero.
    police.setPointSizeF(std::max(1.0, police.pointSizeF() + (libelle ? -1 : agrandir)));
    canevas.setFont(police);
    // Only the top moves, so the vertically centred text goes down by half as much: in a height of
    // 18 the rectangle loses 3 and the text drops by 1.5.
    if (libelle)
        r.setTop(r.top() + r.height() / 6);
    TQRVCLBande::EcrireTexte(canevas, r, QString::fromStdString(texte),
                             uint16_t(alignement | F::CentreVertical | F::LigneSeule), true, QStringLiteral("."));
    canevas.restore();
}

// RectColonnes changes the rectangle it is given, so the widening is done on a copy and the
// caller's cell stays intact.
QRect Colonnes(TQRVCLBande& bande, const QRect& rect, int32_t premiere, int32_t derniere)
{
    QRect r = rect;
    bande.RectColonnes(r, premiere, derniere);
    return r;
}

} // namespace fic_imp_infos_eleve_ident
namespace fiei = fic_imp_infos_eleve_ident;

void DessinerCaseSMSFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& cellule, int32_t x, bool coche,
                          const QString& libelle)
{
    // The box keeps 3 units clear above and below, so its side follows the line height: 14 for a
    // height of 20. At a height of 6 or less nothing is drawn, label included.
    const int32_t c = cellule.height() - 6;
    if (c <= 0)
        return;
    canevas.save();
    const QRect carre(QPoint(x, cellule.top() + 3), QPoint(x + c, cellule.bottom() - 3));
    TQRVCLBande::TracerBordures(canevas, carre, BorduresBande::Toutes, clBlack);
    bande.AppliquerPolice(canevas, clBlack, false, false);
    QFont police = canevas.font();
    police.setPointSizeF(std::max(1.0, police.pointSizeF() - 1));
    canevas.setFont(police);
    // The label starts 5 units after the box and stops at the cell's right edge; if no width is
    // left, the box is drawn alone.
    const QRect texte(QPoint(carre.right() + 5, cellule.top()), QPoint(cellule.right(), cellule.bottom()));
    if (texte.width() > 0)
        TQRVCLBande::EcrireTexte(canevas, texte, libelle,
                                 FormatTexteBande::Gauche | FormatTexteBande::CentreVertical |
                                     FormatTexteBande::LigneSeule,
                                 true, QStringLiteral("."));
    if (coche) {
        QPen stylo(Qt::black);
        stylo.setWidth(2);
        canevas.setPen(stylo);
        // The tick scales with the box. For a side of 14 its points lie, from the top left corner,
        // at (2, 7), (5, 13) and (11, 1), using integer divisions.
        const int32_t g = carre.left(), h = carre.top(), b = h + c;
        const QPoint points[3] = {QPoint(g + c / 6, h + c / 2), QPoint(g + 3 * c / 8, b - c / 10),
                                  QPoint(g + 5 * c / 6, h + c / 10)};
        canevas.drawPolyline(points, 3);
    }
    canevas.restore();
}

TFicheImpInfosEleveIdent::TFicheImpInfosEleveIdent(QWidget* owner) : TFicheImpLignesDisposees(fiei::Parametres(), owner)
{
    setWindowTitle(QStringLiteral("Impression"));
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->SetA_Titre("Fiche élève");
    imprimante->SetMiseEnPageAffichage(true);
    imprimante->SetMargesAffichage(true);
    imprimante->SetPoliceAffichage(true);
    imprimante->SetNumeroPageAffichage(true);
    imprimante->SetRessourceSelection(true);
    imprimante->SetRessourceExtraction(false);
    imprimante->SetRessourceTout(false);
    imprimante->SetTailleFontMin(5);
    imprimante->SetTailleFontMax(10);
    // These settings are applied when the panel runs its initialisation hook, not now. The hook
    // leaves footer, date and header off and empties the footer text.
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetPiedAffichage(false);
        imprimante->SetDateAffichage(false);
        imprimante->SetEnteteAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
}

TFicheImpInfosEleveIdent::~TFicheImpInfosEleveIdent() = default;

// The extraction is the number of lines now in the student list, so it depends on that list's
// content, while the total comes from the table without the nameless student.
void TFicheImpInfosEleveIdent::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(fiei::GenreAffichageEleves).Selection.Nombre);
    extraction = int32_t(NombreLignesEleves());
    tout = int32_t(fiei::TousLesEleves().size());
}

// The base class goes first so that the settings made here have the last word. The order inside
// matters too: the counts are shown, then the choice is corrected from them, and finally the
// resulting choice is written back.
void TFicheImpInfosEleveIdent::showEvent(QShowEvent* evenement)
{
    TFicheImpLignesDisposees::showEvent(evenement);
    TQxSkinImprimante* p = Imprimante();
    p->AutoriserChoixTout(false);
    p->SetRessourceTout(false);
    if (p->GroupeEntetePied != nullptr)
        p->GroupeEntetePied->hide();
    p->AutoriserPaysage(false);
    p->AutoriserMarges(false);
    int32_t selection = 0, extraction = 0, tout = 0;
    CompterRessources(selection, extraction, tout);
    bool extractionPermise = true;
    if (fiei::FicheEleveCourante()) {
        // On the student sheet display the panel offers two choices instead of three, so the
        // remaining buttons are spread over the row: 10 to 200 and 220 to 470.
        p->VisibleTout(false);
        p->RadioSelection->move(10, p->RadioSelection->y());
        p->RadioSelection->resize(190, p->RadioSelection->height());
        p->RadioExtraction->move(220, p->RadioExtraction->y());
        p->RadioExtraction->resize(250, p->RadioExtraction->height());
        p->LibelleSelection(TexteTraduit("FicImpInfosEleveIdentEleveSelec"));
        // The caption names what the student list is filtered by: class, group or level. Another
        // kind gives an empty caption.
        const uint8_t genre = GenreFiltreEleves();
        p->LibelleExtraction(genre == 1   ? TexteTraduit("FicImpInfosEleveIdentClasseSelec")
                             : genre == 2 ? TexteTraduit("FicImpInfosEleveIdentGroupeSelec")
                             : genre == 3 ? TexteTraduit("FicImpInfosEleveIdentNiveauSelec")
                                          : QString());
        // All the students of a kind, or those without one: only the selection is a choice.
        extractionPermise = RessourceFiltreEleves() >= 3;
    }
    p->NombreRessourcesSelection(selection, true);
    p->NombreRessourcesExtraction(extraction, true);
    // A forbidden extraction falls back on the selection even if it is empty. Otherwise an empty
    // selection gives way to a list that has lines: 0 selected and 25 listed selects the
    // extraction. With both at 0 the choice is left alone.
    if (!extractionPermise) {
        p->AutoriserChoixExtraction(false);
        p->SetRessourceExtraction(false);
        p->SetRessourceSelection(true);
    } else if (selection == 0 && extraction > 0) {
        p->SetRessourceSelection(false);
        p->SetRessourceExtraction(true);
    }
    // The choice the counts left, as the panel reads it.
    const bool s = p->RadioSelection->Checked(), x = p->RadioExtraction->Checked();
    // Both button states were read before this call, so whatever it changes, the two next lines
    // restore the choice.
    p->SetRessourceTout(false);
    p->SetRessourceSelection(s);
    p->SetRessourceExtraction(x);
    p->SetA_Titre(TraduireCle("FicImpInfosEleveIdentTitre"));
    setWindowTitle(TexteTraduit("FicImpInfosEleveIdentBarTitreFenetre"));
}

std::vector<uint32_t> TFicheImpInfosEleveIdent::ElevesAImprimer() const
{
    const TQxSkinImprimante* p = Imprimante();
    // The selection is tested first and wins if both flags are set; with neither, the whole table
    // is printed.
    if (p->RessourceSelection())
        return fiei::ElevesSelectionnes();
    if (p->RessourceExtraction())
        return ElevesDesLignes();
    // Every student in the list's sort; the list window then gets its own extraction back.
    const TEtatTriListes& tri = EtatTriListes();
    // The lines of the list are shared with its window, and sorting every student goes through
    // that same content. Whether it was filled must be noted before it is replaced.
    const bool avecContenu = LignesEleves != nullptr;
    RemplirContenuElevesDe(fiei::TousLesEleves(), tri.TriEleves1, tri.TriEleves2);
    // The numbers are copied out before the content is rebuilt or released, as both steps discard
    // these lines.
    std::vector<uint32_t> eleves = ElevesDesLignes();
    if (avecContenu)
        RemplirContenuEleves(tri.TriEleves1, tri.TriEleves2);
    else
        LibererContenuEleves();
    return eleves;
}

// An absent table or unreadable student gives a blank sheet, not an error, and DisposerLignes
// still adds it. The guard is set before the read because the function moves the table's current
// record.
TFicheEleveImprimee TFicheImpInfosEleveIdent::FicheEleve(uint32_t eleve)
{
    TFicheEleveImprimee f;
    auto* e = cadre::Article<TEleve>(TableEleve);
    if (e == nullptr)
        return f;
    XiPositionGuard garde(e);
    if (!XiLireArticle(e, eleve))
        return f;
    f.Nom = fiei::Texte(e->Nom);
    f.Prenom = fiei::Texte(e->Prenom);
    f.NumeroNational = fiei::Texte(e->NumeroNational);
    f.Naissance = e->Date;
    f.Feminin = e->Sexe != 0;
    f.LieuNaissance = e->Lieu != 0 ? LibelleLieu(e->Lieu) : std::string();
    f.Nationalite = e->PaysNat != 0 ? NationalitePays(e->PaysNat) : std::string();
    f.Email = fiei::Texte(e->Email);
    f.Telephone = fiei::Texte(e->Telephone);
    f.AvecSMS = e->AvecSMS != 0;
    f.Redoublant = e->Redoublant != 0;
    // These three are copied from the record before the lookups and walks that follow, so the
    // labels worked out further down do not depend on what the record buffer holds by then.
    const uint32_t mef = e->MEF, regime = e->Regime, sortie = e->RegimeSortie;
    const uint32_t classe = ClasseDeEleve(eleve);
    f.Classe = classe != 0 ? NomClasse(classe) : std::string();
    const auto& libelleMEF = CrochetsDeLaListeEleves().LibelleMEF;
    // The label comes from a hook that may be unset; the text is then empty, as it is for a
    // student without a MEF number.
    f.Formation = mef != 0 && libelleMEF ? libelleMEF(mef) : std::string();
    // The name is that of the part the walk stands on, so it must be taken inside the callback.
    // Returning false continues to the next part.
    ParcourirPartiesDeEleve(eleve, [&] {
        f.Parties.push_back(NomPartieCourante(0));
        return false;
    });
    ParcourirMatieresDeEleve(eleve, [&] {
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        f.Options.emplace_back(CodeMatiere(m), LibelleMatiere(m));
        return false;
    });
    // No setting turns the regimes off: they are on, as by default.
    f.AvecRegimes = true;
    // A number of 0 and the special unlabelled entry both print as empty. The sheet shows the long
    // label for the regime but the code for the exit regime.
    f.Regime = regime != 0 && regime != RegimeSansLibelle() ? LibelleLongRegime(regime) : std::string();
    f.RegimeSortie = sortie != 0 && sortie != RegimeSortieSansCode() ? CodeRegimeSortie(sortie) : std::string();
    // The search positions the link record that is read just after it, so the two must stay
    // together. A student without such a record keeps both guardians absent.
    if (ChercherResponsablesEleve(eleve)) {
        if (const auto* r = cadre::Article<TResponsablesEleve>(TableResponsablesEleve)) {
            // Both numbers are taken before either guardian is looked up, so the second does not
            // depend on the link record staying in place during the first lookup.
            const uint32_t r1 = r->Responsable1, r2 = r->Responsable2;
            f.Responsables[0] = fiei::Responsable(r1);
            f.Responsables[1] = fiei::Responsable(r2);
        }
    }
    return f;
}

std::vector<TLigneFicheEleve> TFicheImpInfosEleveIdent::DisposerLignes(uint32_t N)
{
    std::vector<TLigneFicheEleve> lignes;
    // Without room for a line there is nothing to lay out, and the students are not read at all.
    if (N == 0)
        return lignes;
    // Horloge, when set, replaces the system clock. The time is taken once, so the sheets of a
    // print share the same moment even if reading them is long.
    const double maintenant = Horloge ? Horloge() : Now();
    // The work fills a local vector by reference, so it has to be finished when
    // ExecuterSousPatience returns.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] {
        std::vector<TFicheEleveImprimee> fiches;
        for (uint32_t eleve : ElevesAImprimer())
            fiches.push_back(FicheEleve(eleve));
        lignes = LignesFichesEleves(N, fiches, maintenant);
    });
    return lignes;
}

void TFicheImpInfosEleveIdent::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // Columns are numbered from 1 in DessinerCellule and the width table from 0. Seven is also the
    // last column of the spans there, so the count, the table and the spans change together.
    for (int32_t c = 1; c <= 7; ++c)
        bande.AjouterColonne(0, 255, LargeursColonnesFicheEleve[size_t(c - 1)],
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 if (!etat.LigneLue || FCourante == nullptr)
                                     return;
                                 canevas.save();
                                 DessinerCellule(b, ligne, canevas, rect, c);
                                 canevas.restore();
                             });
}

// Lines are sorted out from the most general case down: titles, the closing line of a block, then
// the frame columns, then the texts. Later tests rely on the earlier returns: past column 2, the
// column is from 3 to 7. A wide text is drawn by its first column, and the columns it covers draw
// nothing.
void TFicheImpInfosEleveIdent::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                               const QRect& rect, int32_t colonne)
{
    namespace G = GenreLigneFicheEleve;
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    using fiei::Colonnes;
    using fiei::Ecrire;
    const TLigneFicheEleve& l = *FCourante;
    const std::string& k = l.Genre;
    // A line without a kind is blank space, with neither text nor frame.
    if (k.empty())
        return;
    if (k == G::TitrePage || k == G::Titre) {
        if (colonne != 1)
            return;
        QRect r = Colonnes(bande, rect, 1, 7);
        const bool page = k == G::TitrePage;
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + (page ? 2 : 1));
        Ecrire(bande, canevas, r, l.Titre, false, page ? F::Centre : F::Gauche, page ? 6 : 4);
        if (!page) {
            // The frame's top starts after the title, at 1.6 times its width.
            bande.AppliquerPolice(canevas, clBlack, true, false);
            // The width is measured in the plain bold report font, although the title is written 4
            // points larger, so the factor also has to absorb that growth: at 10 points the title
            // is about 1.4 times the measured width. A measure of 100 starts the rule 160 from the
            // left.
            const double largeur = canevas.fontMetrics().horizontalAdvance(QString::fromStdString(l.Titre));
            QRect regle = r;
            regle.setTop(r.top() + r.height() / 3);
            regle.setLeft(r.left() + int32_t(std::ceil(1.6 * largeur)));
            TQRVCLBande::TracerBordures(canevas, regle, B::Haut | B::Droite, clBlack);
        }
        return;
    }
    if (k == G::DerniereLigneBloc) {
        // Closes the frame: column 2 draws the left and bottom sides, columns 3 to 6 the bottom,
        // column 7 the bottom and right. Column 1 lies outside the frame and is skipped.
        const uint8_t cotes = colonne == 2 ? B::Gauche | B::Bas : colonne == 7 ? B::Bas | B::Droite : B::Bas;
        if (colonne >= 2)
            TQRVCLBande::TracerBordures(canevas, rect, cotes, clBlack);
        return;
    }
    if (colonne == 1)
        return;
    // Column 2 carries no text on the remaining lines, just the left side of the frame, which is
    // rebuilt line by line.
    if (colonne == 2) {
        TQRVCLBande::TracerBordures(canevas, rect, B::Gauche, clBlack);
        return;
    }
    // A heading line and its value line share the same spans; this flag alone decides between the
    // small regular font and the bold one.
    const bool libelle = k == G::Intitule || k == G::Intitule2 || k == G::Intitule3 || k == G::IntituleBis;
    const auto bordDroit = [&](const QRect& r) { TQRVCLBande::TracerBordures(canevas, r, B::Droite, clBlack); };
    if (k == G::Intitule || k == G::IdentNom || k == G::Intitule2 || k == G::IdentNaissance || k == G::Intitule3 ||
        k == G::IdentEMailEtTel) {
        // Three layouts share this switch. The first has texts in columns 3-4, 5-6 and 7; the
        // second in 3, 4, 5-6 and 7; the third in 3 and 7. Column 6 has no case of its own, as it
        // is either covered by column 5 or empty.
        const bool large = k == G::Intitule || k == G::IdentNom;
        const bool deuxieme = k == G::Intitule2 || k == G::IdentNaissance;
        const bool troisieme = k == G::Intitule3 || k == G::IdentEMailEtTel;
        switch (colonne) {
        case 3: Ecrire(bande, canevas, Colonnes(bande, rect, 3, large ? 4 : 3), l.Texte3, libelle); break;
        case 4:
            if (deuxieme)
                Ecrire(bande, canevas, rect, l.Texte4, libelle);
            break;
        case 5:
            if (!troisieme)
                Ecrire(bande, canevas, Colonnes(bande, rect, 5, 6), l.Texte5, libelle);
            break;
        case 7:
            if (k == G::IdentEMailEtTel && !l.Texte7.empty()) {
                // The cell is halved between the telephone and the SMS box: from 200 with a width
                // of 100, the number takes 200 to 249 and the box starts at 250. Without a
                // telephone there is no box.
                const int32_t x = rect.left() + rect.width() / 2;
                Ecrire(bande, canevas, QRect(QPoint(rect.left(), rect.top()), QPoint(x - 1, rect.bottom())), l.Texte7,
                       false);
                DessinerCaseSMSFiche(bande, canevas, rect, x, l.SMS1, TexteTraduit("FicAffInfosEleveIdentSMS"));
            } else {
                Ecrire(bande, canevas, rect, l.Texte7, libelle);
            }
            // Drawn whether or not there is a text, otherwise the frame would have a gap on that
            // line.
            bordDroit(rect);
            break;
        default: break;
        }
        return;
    }
    if (k == G::IntituleBis || k == G::Scolarite || k == G::ScolaritePortable) {
        const bool portable = k == G::ScolaritePortable;
        // These lines have two halves, columns 3 to 5 and 6 to 7, each drawn from its first
        // column; columns 4, 5 and 7 fall through to the return.
        if (colonne == 3 || colonne == 6) {
            const QRect r = Colonnes(bande, rect, colonne, colonne == 3 ? 5 : 7);
            const std::string& texte = colonne == 3 ? l.Texte3 : l.Texte6;
            if (portable && !texte.empty()) {
                // The number takes a third of its half and the SMS box the rest: for a width of
                // 300, 100 and 200. A half without a number gets no box, whatever its SMS flag.
                const int32_t x = r.left() + r.width() / 3;
                Ecrire(bande, canevas, QRect(QPoint(r.left(), r.top()), QPoint(x - 1, r.bottom())), texte, false);
                DessinerCaseSMSFiche(bande, canevas, r, x, colonne == 3 ? l.SMS1 : l.SMS2,
                                     TexteTraduit("FicAffInfosEleveIdentSMS"));
            } else {
                Ecrire(bande, canevas, r, texte, libelle);
            }
            // Only the right half touches the frame, so the left one draws no border.
            if (colonne == 6)
                bordDroit(r);
        }
        return;
    }
    // A regime line is one text across columns 3 to 7, with the frame's right side drawn even if
    // the text is empty. Columns 4 to 7 draw nothing themselves, nor does a kind not handled
    // above.
    if (k == G::Regime && colonne == 3) {
        const QRect r = Colonnes(bande, rect, 3, 7);
        Ecrire(bande, canevas, r, l.Texte3, false);
        bordDroit(r);
    }
}
