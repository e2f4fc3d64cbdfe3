/*
 * Sets up and draws the print of the replacements summary in two modes, a list of replacements and
 * attestations per teacher, chosen by a pair of radio buttons. The mode decides which boxes show,
 * which option set is read and written, and what OptionsImpression returns; the row builder, the
 * column setup and the cell drawing all start from that one result. For a print,
 * PreparerImpression names the text to measure, EspaceSuffisant turns its width into the date
 * column's width, DisposerLignes builds the rows and DefinirColonnes fills FTypes. Dessiner then
 * paints cell by cell, reading FTypes to know which column it is in and FCourante for the row's
 * texts. FTypes and the printed columns must therefore keep the same order.
 */
#include "absences/ui/FicheImpRecapitulatifRemplacement.h"

#include "absences/WinAbsen.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "absences/ui/FicheImpAbsencesProfesseursListe.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Conversion.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fiche_imp_recapitulatif_remplacement {

namespace C = ColonneRecapitulatif;
namespace G = GenreLigneRecapImp;
namespace F = FormatTexteBande;

// These values are stored under "ChoixImp" in the options, so changing them would make saved
// options open in the other mode. LireAnciennesOptions pairs them with the same set names, 0 with
// "Liste" and 1 with "Attestation".
constexpr int32_t ModeListe = 0, ModeAttestation = 1;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRecapitulatifRemplacementImpression";
    p.CleTitrePage = "FicImpRecapitulatifRemplacementListeDesRemplacements";
    p.AvecOptions = false;
    // Dessiner paints the period itself, above the fixed row.
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    // The attestation's heading and header lines and a replacement two rows tall.
    p.LignesMinimum = 8;
    p.Largeur = 553;
    p.Hauteur = 598;
    p.Modes.CleMode = "ChoixImp";
    p.Modes.ModeEntier = true;
    p.Modes.ModeParDefaut = ModeListe;
    // A mode out of the two reads and writes nothing.
    p.Modes.Ensembles = {"Liste", "Attestation", ""};
    return p;
}

// Copies the teachers selected in the display into a vector of its own. A null element pointer
// gives an empty vector, without looking at the count.
std::vector<uint32_t> Selection()
{
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

// Columns whose title is a single cell two rows tall. Dessiner paints it whole from the first
// title row and skips it in the second, so both title cases must go through this one test.
bool DeuxLignes(uint8_t type) { return type == C::Professeur || type == C::Total || type == C::TotalPondere; }

// The options set of a mode in the root, created empty when absent.
TProprietes& Ensemble(TProprietes& racine, const std::string& nom)
{
    // An entry of another kind, or one with a null pointer, is replaced as if absent. The second
    // read makes `valeur` refer to what the root now holds, so the returned reference is to the
    // stored set and writes through it reach the root.
    TypeValeurPropriete valeur;
    if (!racine.Chercher(nom, valeur) || valeur.Genre != tvProprietes || valeur.Proprietes == nullptr) {
        racine.Remplacer(nom, ValeurProprietes(new TProprietes));
        racine.Lire(nom, valeur);
    }
    return *ProprietesDeValeur(valeur);
}

} // namespace fiche_imp_recapitulatif_remplacement
namespace firr = fiche_imp_recapitulatif_remplacement;

TFicheImpRecapitulatifRemplacement::TFicheImpRecapitulatifRemplacement(QWidget* owner)
    : TFicheImpLignesAvecOptions(firr::Parametres(), "CadreRecapitulatifRemplacement", 85, owner)
{
    if (ProfesseursImpressionAbsences(SourceProfesseurs::Tous).empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FChoix = FCadre.AjouterEnTete("PanelChoixImpression", 42);
    FRadioListe = new TQxSkinRadioButton(FChoix);
    FRadioListe->setObjectName(QStringLiteral("RBChoixImpListe"));
    FRadioListe->setGeometry(10, 18, 250, 17);
    FRadioAttestation = new TQxSkinRadioButton(FChoix);
    FRadioAttestation->setObjectName(QStringLiteral("RBChoixImpAttestation"));
    FRadioAttestation->setGeometry(270, 18, 250, 17);
    // The handler acts only if its own button is checked, so a click that leaves it unchecked does
    // not change the mode.
    FRadioListe->OnClick = [this](QObject*) {
        if (FRadioListe->Checked())
            ChangerMode(firr::ModeListe);
    };
    FRadioAttestation->OnClick = [this](QObject*) {
        if (FRadioAttestation->Checked())
            ChangerMode(firr::ModeAttestation);
    };
    // The two attestation boxes are read and written by the form, in that mode only.
    FCaseUnProf = new TQxSkinCheckBox(FCadre.Disposition());
    FCaseUnProf->setObjectName(QStringLiteral("CheckBoxUnProfesseurParPage"));
    FCaseUnProf->setGeometry(10, 18, 300, 17);
    FCaseUnProf->OnClick = [this](QObject*) { FUnProfesseurParPage = FCaseUnProf->Checked(); };
    TQxSkinGroupBox* contenu = FCadre.Contenu();
    FCaseSignature = new TQxSkinCheckBox(contenu);
    FCaseSignature->setObjectName(QStringLiteral("CheckBoxSignature"));
    FCaseSignature->setGeometry(10, 18, 300, 17);
    FCaseSignature->OnClick = [this](QObject*) { FSignature = FCaseSignature->Checked(); };
    // The default is a function because the mode can change after construction: true for the list,
    // false for the attestations. The two boxes below have a fixed default of false.
    FCaseType = FCadre.Ajouter(contenu, "CheckBoxTypeRemplacement", 10, 38,
                               "FicImpRecapitulatifRemplacementTypeRemplacement", "ImprimerTypeRemplacement",
                               std::function<bool()>([this] { return !Attestations(); }), FTypeRemplacement);
    FCaseSalle = FCadre.Ajouter(contenu, "CheckBoxSalle", 10, 58, "FicImpRecapitulatifRemplacementSalleCoursRemplace",
                                "ImprimerSalle", false, FSalle);
    FCasePonderation = FCadre.Ajouter(contenu, "CBPonderation", 10, 78, "FicImpRecapitulatifRemplacementPonderation",
                                      "ImprimerPonderation", false, FPonderation);
    for (TQxSkinCheckBox* b : {FCaseType, FCaseSalle, FCasePonderation})
        b->resize(300, 17);
    // The title is chosen when the printer panel asks for its settings, so it follows the mode of
    // that moment and not the one at construction. The footer is turned off and its text emptied.
    Imprimante()->OnInitialiserLesParametres = [this](QObject*) {
        TQxSkinImprimante* i = Imprimante();
        i->SetEnteteAffichage(true);
        i->SetA_TitrePage(TraduireCle(Attestations() ? "FicImpRecapitulatifRemplacementAttestationsRemplacement"
                                                     : "FicImpRecapitulatifRemplacementListeDesRemplacements"));
        i->SetPiedAffichage(false);
        i->SetA_PiedPage(std::string());
    };
}

TFicheImpRecapitulatifRemplacement::~TFicheImpRecapitulatifRemplacement() = default;

// Gathers the options for a print. The page-per-teacher and signature options are masked by the
// mode, so code that tests them need not test the mode again: a list never gets the two-row
// signature layout.
TOptionsRecapImp TFicheImpRecapitulatifRemplacement::OptionsImpression() const
{
    TOptionsRecapImp o;
    o.Attestations = Attestations();
    o.UnProfesseurParPage = o.Attestations && FUnProfesseurParPage;
    o.Signature = o.Attestations && FSignature;
    o.TypeRemplacement = FTypeRemplacement;
    o.Salle = FSalle;
    o.Ponderation = FPonderation;
    o.NoirEtBlanc = NoirEtBlanc();
    return o;
}

// The extracted and total counts come from the same function that DisposerLignes uses to get its
// teachers, so the numbers shown match what is asked for printing.
void TFicheImpRecapitulatifRemplacement::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(GenreAffichage::Professeurs).Selection.Nombre);
    extraction = int32_t(ProfesseursImpressionAbsences(SourceProfesseurs::Extraits).size());
    tout = int32_t(ProfesseursImpressionAbsences(SourceProfesseurs::Tous).size());
}

void TFicheImpRecapitulatifRemplacement::showEvent(QShowEvent* evenement)
{
    // The conversion runs at most once per form, at its first showing, and before the base class's
    // handler.
    if (!FAnciennesLues) {
        FAnciennesLues = true;
        if (VersionAnterieureA(VersionBaseCourante(), 13, 0, 5, 0, 3))
            LireAnciennesOptions();
    }
    TFicheImpLignesAvecOptions::showEvent(evenement);
}

// A set written while a base older than 13.0.5 was open keeps its options flat at the root: they go into the
// mode's set, which the window then reads as its own.
void TFicheImpRecapitulatifRemplacement::LireAnciennesOptions()
{
    // The old page-per-teacher flag alone decides the mode. When true, "ChoixImp" becomes 1 and
    // the "Attestation" set takes the old signature, type and room options, with true, false and
    // false where they are missing. When false, "ChoixImp" becomes 0 and the "Liste" set gets
    // fixed values, type on and room off, without looking at the old ones.
    TProprietes& racine = ProprietesOptions();
    const bool unProf = racine.LireBooleen("Opt_UnProfesseurParPage", false);
    const int32_t mode = unProf ? firr::ModeAttestation : firr::ModeListe;
    racine.Remplacer("ChoixImp", ValeurEntier(mode));
    TProprietes& ensemble = firr::Ensemble(racine, mode == firr::ModeAttestation ? "Attestation" : "Liste");
    // What the set held before is dropped, so it contains only the values written below.
    ensemble.Vider();
    TypeValeurPropriete panneau;
    // The printer panel's options are copied, so the root's entry and the set's entry do not share
    // one object; release() hands the copy over to the new value.
    if (racine.Chercher("OptionsTQxSkinImprimante", panneau) && panneau.Genre == tvProprietes &&
        panneau.Proprietes != nullptr)
        ensemble.Remplacer("OptionsTQxSkinImprimante", ValeurProprietes(panneau.Proprietes->Copier().release()));
    if (mode == firr::ModeAttestation) {
        ensemble.Remplacer("UnProfesseurParPage", ValeurBooleen(true));
        ensemble.Remplacer("ImprimerSignature", ValeurBooleen(racine.LireBooleen("Opt_ImprimerSignature", true)));
        ensemble.Remplacer("ImprimerTypeRemplacement",
                           ValeurBooleen(racine.LireBooleen("Opt_ImprimerTypeRemplacement", false)));
        ensemble.Remplacer("ImprimerSalle", ValeurBooleen(racine.LireBooleen("Opt_ImprimerSalle", false)));
    } else {
        ensemble.Remplacer("ImprimerTypeRemplacement", ValeurBooleen(true));
        ensemble.Remplacer("ImprimerSalle", ValeurBooleen(false));
    }
    ensemble.Remplacer("ImprimerPonderation", ValeurBooleen(false));
}

void TFicheImpRecapitulatifRemplacement::ChargerOptionsFiche(TProprietes& proprietes)
{
    // In list mode both are forced to false whatever the set contains; in attestation mode a
    // missing signature entry counts as true. The other three options are left to the base class.
    FUnProfesseurParPage = Attestations() && proprietes.LireBooleen("UnProfesseurParPage", false);
    FSignature = Attestations() && proprietes.LireBooleen("ImprimerSignature", true);
    TFicheImpLignesAvecOptions::ChargerOptionsFiche(proprietes);
}

void TFicheImpRecapitulatifRemplacement::EnregistrerOptionsFiche(TProprietes& proprietes)
{
    // Before the options have been read, the members hold only their initial values, and writing
    // them would overwrite the saved ones.
    if (!OptionsLues())
        return;
    // In list mode the two entries are left untouched, since the members were forced to false on
    // loading.
    if (Attestations()) {
        proprietes.Remplacer("UnProfesseurParPage", ValeurBooleen(FUnProfesseurParPage));
        proprietes.Remplacer("ImprimerSignature", ValeurBooleen(FSignature));
    }
    TFicheImpLignesAvecOptions::EnregistrerOptionsFiche(proprietes);
}

// The layout of a mode: in the list the layout and signature boxes go, the others move up.
void TFicheImpRecapitulatifRemplacement::OptionsChargees()
{
    const bool attestations = Attestations();
    FChoix->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionChoisissezVotreImpression") +
                       QStringLiteral(" "));
    FRadioListe->SetCaption(TexteTraduit("FicImpRecapitulatifRemplacementListeDesRemplacements"));
    FRadioAttestation->SetCaption(TexteTraduit("FicImpRecapitulatifRemplacementAttestationsRemplacement"));
    // The radio handlers call ChangerMode, so the buttons are set here through the call that does
    // not notify, to avoid starting a mode change from within the loading of a mode.
    FRadioListe->CocherSansNotification(Mode() == firr::ModeListe);
    FRadioAttestation->CocherSansNotification(attestations);
    FCaseUnProf->SetCaption(TexteTraduit("FicImpRecapitulatifRemplacementUnProfesseurParPage"));
    FCaseSignature->SetCaption(TexteTraduit("FicImpRecapitulatifRemplacementSignature"));
    FCaseUnProf->CocherSansNotification(FUnProfesseurParPage);
    FCaseSignature->CocherSansNotification(FSignature);
    FCaseSignature->setVisible(attestations);
    // The contents box is 20 pixels taller for the attestations, the height of the signature box's
    // row.
    FCadre.Agencer(attestations, attestations ? 105 : 85);
    // With the signature box at 18, the three others sit at 38, 58 and 78; without it they start
    // at 18 and end at 58.
    const int32_t haut = attestations ? 38 : 18;
    FCaseType->move(10, haut);
    FCaseSalle->move(10, haut + 20);
    FCasePonderation->move(10, haut + 40);
    Redisposer();
}

void TFicheImpRecapitulatifRemplacement::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    // The measured text depends on the signature option and uses the report's own font, not bold.
    // EspaceSuffisant reads the resulting width, so this must come before it.
    r.TexteMesure = TexteMesureDateRecapImp(OptionsImpression().Signature);
    r.PoliceTexteMesure = r.PoliceNom;
    r.TailleTexteMesure = r.PoliceTaille;
    r.GrasTexteMesure = false;
}

bool TFicheImpRecapitulatifRemplacement::EspaceSuffisant()
{
    // Kept in tenths and rounded up so the measured date is not cut: a width of 17.23 gives 172.3,
    // then 173. DefinirColonnes takes this value off the printable width.
    FLargeurDate = std::ceil(Rapport().LargeurTexteMesure * 10);
    return TFicheImpLignesAvecOptions::EspaceSuffisant();
}

std::vector<TLigneRecapImp> TFicheImpRecapitulatifRemplacement::DisposerLignes(uint32_t N)
{
    TQxSkinImprimante* imprimante = Imprimante();
    // The selection has priority, then the whole base; the extraction is what remains when neither
    // is chosen.
    const std::vector<uint32_t> professeurs =
        imprimante->RessourceSelection()
            ? firr::Selection()
            : ProfesseursImpressionAbsences(imprimante->RessourceTout() ? SourceProfesseurs::Tous
                                                                        : SourceProfesseurs::Extraits);
    std::vector<TLigneRecapImp> lignes = LignesRecapImp(OptionsImpression(), professeurs, N);
    // The summary was built again for the print: the display shows its own again.
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(1);
    return lignes;
}

// Gives the place of a column type among the printed ones, counted from 1 as RectCellules is
// called here; 0 means the column is not printed.
int32_t TFicheImpRecapitulatifRemplacement::Position(uint8_t type) const
{
    const auto p = std::find(FTypes.begin(), FTypes.end(), type);
    return p == FTypes.end() ? 0 : int32_t(p - FTypes.begin()) + 1;
}

QRect TFicheImpRecapitulatifRemplacement::Zone(TQRVCLBande& bande, const QRect& rect, uint8_t premier,
                                               uint8_t dernier, uint32_t ligne, int32_t lignes) const
{
    return bande.RectCellules(rect, Position(premier), Position(dernier), int32_t(ligne), lignes);
}

void TFicheImpRecapitulatifRemplacement::DefinirColonnes(TQRVCLBande& bande)
{
    namespace C = ColonneRecapitulatif;
    bande.ViderColonnes();
    const uint16_t colonnes = ColonnesRecapImp(OptionsImpression());
    FTypes.clear();
    int32_t poids = 0;
    // Each set bit of the mask is a printed column. Going through them in rising order keeps
    // FTypes sorted by type, and Dessiner later indexes it with the column number it receives.
    for (uint8_t t = 0; t < ColonneRecapImp::Nombre; ++t)
        if ((colonnes >> t) & 1) {
            FTypes.push_back(t);
            poids += PoidsColonneRecapImp(t);
        }
    // The date column has its measured width and the others share the rest by weight. With 1900
    // tenths printable, a date of 180 and weights adding up to 86, the factor is 1720 / 86 = 20,
    // and a column of weight 10 gets 200. A weight sum of zero gives a factor of 1 and avoids the
    // division.
    const double reste = Rapport().LargeurImprimable * 10 - FLargeurDate;
    const double facteur = poids > 0 ? reste / poids : 1;
    std::vector<double> largeurs;
    for (uint8_t t : FTypes)
        largeurs.push_back(t == C::Date ? FLargeurDate : facteur * PoidsColonneRecapImp(t));
    AjouterColonnes(bande, largeurs, std::bind_front(&TFicheImpRecapitulatifRemplacement::Dessiner, this), true);
}

void TFicheImpRecapitulatifRemplacement::Dessiner(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                  uint32_t ligne, size_t colonne, const TEtatLigne& etat)
{
    namespace B = BorduresBande;
    namespace C = ColonneRecapitulatif;
    namespace F = FormatTexteBande;
    namespace G = GenreLigneRecapImp;
    const uint8_t type = FTypes[colonne];
    const int32_t n = int32_t(FTypes.size());
    const auto ecrire = [&](const QRect& zone, const std::string& texte, uint16_t format) {
        TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(texte), format, true, QStringLiteral("."));
    };
    if (etat.LigneFixe) {
        // The period over the whole width, raised above the fixed row by a row and a half.
        if (ligne != 0 || type != C::Date)
            return;
        // Only the date cell of row 0 gets here, so the period is painted once although it spans
        // all columns. For a row 21 pixels high the shift is 31, as the half pixel is cut off.
        QRect zone = bande.RectCellules(rect, 1, n, 0);
        zone.translate(0, -int32_t(1.5 * rect.height()));
        bande.PeindreFond(canevas, zone, clWhite, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        ecrire(zone,
               TraduireCle("WinConstDu") + " " + FormatDateTime("dd/mm/yy", DateDebutPeriode()) + " " +
                   TraduireCle("WinConstAu") + " " + FormatDateTime("dd/mm/yy", DateFinPeriode()),
               F::Centre | F::Haut | F::LigneSeule);
        return;
    }
    // Tested after the fixed row, because the period needs no current row.
    if (FCourante == nullptr)
        return;
    const TLigneRecapImp& l = *FCourante;
    const TOptionsRecapImp o = OptionsImpression();
    const uint16_t choisies = ColonnesRecapImp(o);
    const auto titre = [&](const QRect& zone, const std::string& texte) {
        bande.DessinerCellule(canevas, zone, QString::fromStdString(texte),
                              F::Centre | F::CentreVertical | F::LigneSeule, B::Toutes, clSilver, true, false, clBlack,
                              true);
    };
    switch (l.Genre) {
    // The heading's text is kept in the date column's slot and painted from that cell over all
    // columns and two rows; the other cells of the row draw nothing.
    case G::EnTeteProfesseur:
        if (type == C::Date) {
            bande.AppliquerPolice(canevas, clBlack, true, false);
            ecrire(bande.RectCellules(rect, 1, n, int32_t(ligne), 2), l.Textes[C::Date],
                   F::Gauche | F::CentreVertical | F::LigneSeule);
        }
        return;
    case G::Titre1: {
        // Gives the last column covered by the title that starts at this one; for 0xFF nothing is
        // drawn from this cell.
        const uint8_t fin = FinTitre1RecapImp(type, choisies);
        if (fin != 0xFF)
            titre(Zone(bande, rect, type, fin, ligne, firr::DeuxLignes(type) ? 2 : 1), l.Textes[type]);
        return;
    }
    case G::Titre2:
        if (!firr::DeuxLignes(type))
            titre(rect, l.Textes[type]);
        return;
    case G::TotalProfesseur:
    case G::Remplacement: {
        const bool total = l.Genre == G::TotalProfesseur;
        // With the signature, the cell takes two rows to leave room, and the background, text and
        // borders all use this same zone.
        const QRect zone = o.Signature ? bande.RectCellules(rect, Position(type), Position(type), int32_t(ligne), 2)
                                       : rect;
        bande.PeindreFond(canevas, zone, total ? TQxSkinListe::CouleurPremierSkin(3) : clWhite, true);
        // Total rows are bold throughout; in a replacement row only the columns from the first
        // duration onward are, which relies on the rising order of the types.
        const bool gras = total || type >= PremiereDureeRecapImp(choisies);
        bande.AppliquerPolice(canevas, !total && type == C::Professeur ? TColor(0x808080) : clBlack, gras, false);
        const bool droite = type == C::Ponderation || (type >= C::P1 && type <= C::TotalPondere);
        // Only the date text of the signature layout wraps onto several lines; the others stay on
        // a single line.
        const bool enroule = o.Signature && type == C::Date;
        TQRVCLBande::EcrireTexte(canevas, zone.adjusted(2, 0, -2, 0), QString::fromStdString(l.Textes[type]),
                                 uint16_t((droite ? F::Droite : F::Gauche) | F::CentreVertical |
                                          (enroule ? F::CoupureMots : F::LigneSeule)),
                                 !enroule, QStringLiteral("."));
        // Borders come last and on the full zone, while the text was inset by 2 pixels on each
        // side, so the fill does not cover them.
        TQRVCLBande::TracerBordures(canevas, zone, B::Toutes, clBlack);
        return;
    }
    case G::Totaux: {
        // The label goes in the column just before the first duration, and the totals from there
        // on. If the first duration is at position 6, columns 1 to 4 stay blank, 5 shows the label
        // held in the teacher slot, and 6 onward show their own text.
        const int32_t premiere = Position(PremiereDureeRecapImp(choisies));
        const int32_t position = int32_t(colonne) + 1;
        if (position < premiere - 1)
            return;
        bande.PeindreFond(canevas, rect, TQxSkinListe::CouleurPremierSkin(7), true);
        bande.AppliquerPolice(canevas, clWhite, true, false);
        ecrire(rect.adjusted(2, 0, -2, 0), position == premiere - 1 ? l.Textes[C::Professeur] : l.Textes[type],
               F::Droite | F::CentreVertical | F::LigneSeule);
        TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
        return;
    }
    default:
        return;
    }
}

void InscrireFicheImpRecapitulatifRemplacement()
{
    // Each call of the factory builds a new form owned by the caller; the print definition it
    // receives is not used.
    InscrireFabriqueImpression("TFicheImpRecapitulatifRemplacement", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRecapitulatifRemplacement>();
    });
}
