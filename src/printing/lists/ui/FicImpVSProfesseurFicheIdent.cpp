/*
 * Prints one identity sheet per teacher, with civil details, posting, teaching services,
 * complementary activities and the overtime calculation, and can send the sheets by e-mail. The
 * constructor lays out the check boxes that choose the optional items, whose defaults come from
 * the filled fields of one sample teacher. DisposerLignes gathers the teachers of the chosen
 * source, turns each one's data into lines and pads them to whole pages; DefinirColonnes and
 * DessinerCellule then draw the current line cell by cell. The text getters read whichever teacher
 * record is current, so reading a teacher must come before them, and the callers here hold a
 * GardePointeursProfesseurs meanwhile. The e-mail route goes through the same line building,
 * steered by FFiltreAdresse and FApresProfesseur.
 */
#include "printing/lists/ui/FicImpVSProfesseurFicheIdent.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/base/Patience.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/DetailHeuresEnseignement.h"
#include "lists/LignesListe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/LignesFichesIdentite.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpFicheIdentite.h"
#include "printing/lists/ui/FicImpInfosEleveIdent.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/gfx/EmailImpressionsDomaine.h"
#include "settings/InfosBase.h"


#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>
#include <iterator>
#include <string_view>

namespace fic_imp_vs_professeur_fiche_ident {

namespace F = FormatTexteBande;
namespace G = GenreLigneFicheVS;
// The kind under which InfosGenre gives the state of the teacher list, its selection included.
constexpr uint8_t GenreProfesseurs = 2;
// The resolution at which the address is measured, as the printer draws it.
constexpr double Resolution = 600;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpVSProfesseurFicheIdentImpressionFicheProf";
    p.CleTitrePage = p.CleTitreFenetre;
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    p.CoeffHauteurLigne = 1.0;
    p.Largeur = 553;
    // Tall enough for the e-mail tab to show the body of the mail.
    p.Hauteur = 640;
    return p;
}

std::string Duree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
// Zero and negative dates give an empty text, so an unset date leaves its cell blank instead of
// showing the calendar's origin.
std::string Date(double date) { return date > 0 ? DateToStr(date) : std::string(); }
// Name and label separated by three blanks; discipline 0 gives an empty text without looking
// anything up.
std::string Discipline(uint32_t discipline)
{
    return discipline != 0 ? NomDeDiscipline(discipline) + "   " + LibelleDeDiscipline(discipline) : std::string();
}

// The choice of all teachers is tested first, then the extraction; the selection is the fallback
// when neither is chosen.
uint8_t SourceChoisie(const TQxSkinImprimante& p)
{
    return p.RessourceTout() ? SourceProfesseurs::Tous
           : p.RessourceExtraction() ? SourceProfesseurs::Extraits
                                     : SourceProfesseurs::Selection;
}

// Lists the teachers of a source in the current sort order of the teacher list. Positions start at
// 1 and go up to the line count inclusive, and a position that yields 0 is skipped, so the result
// can be shorter than that count. The guard's block closes before the contents are released.
std::vector<uint32_t> ProfesseursDeSource(uint8_t source)
{
    std::vector<uint32_t> professeurs;
    TypeContenuListeProfesseurs contenu;
    {
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseurs, source);
        const uint32_t n = NombreLignesProfesseurs(contenu);
        for (uint32_t position = 1; position <= n; ++position)
            if (const uint32_t p = ProfesseurALaPosition(contenu, position); p != 0)
                professeurs.push_back(p);
    }
    LibererContenuListeProfesseurs(contenu);
    return professeurs;
}

// The teacher's records made current; his information record read, blank when missing: a print makes none.
TProfesseur* LireProfesseur(uint32_t professeur, TInfosProfesseur*& infos)
{
    // Cleared before the tests, so every failing return also leaves the caller with a null
    // information record.
    infos = nullptr;
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    if (t == nullptr || professeur == 0 || !XiLireArticle(t, professeur))
        return nullptr;
    if (LireInfosProfesseurPourLecture(professeur))
        infos = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    return t;
}

} // namespace fic_imp_vs_professeur_fiche_ident
namespace fivf = fic_imp_vs_professeur_fiche_ident;

// Proposes an option for each field that this teacher has filled in. It changes the current
// teacher record, which is why ChargerOptionsFiche calls it under a guard. When the teacher is 0
// or unreadable, the signature is switched off and the other options keep the values the structure
// declares.
TOptionsFicheVS OptionsParDefautFicheVS(uint32_t professeur)
{
    TInfosProfesseur* i = nullptr;
    const TProfesseur* p = fivf::LireProfesseur(professeur, i);
    if (p == nullptr)
        return TOptionsFicheVS{.SignatureChefEtb = false};
    // A text of blanks alone counts as empty, since it is trimmed before the test.
    const auto rempli = [](const std::string& t) { return !RognerSaisie(t).empty(); };
    TOptionsFicheVS o;
    // The phones come from the information record, which may be missing; the null test goes first
    // so that the getter is not called without one.
    o.Telephone1 = i != nullptr && rempli(NumeroTel1InfosProfesseurCourant());
    o.Telephone2 = i != nullptr && rempli(NumeroTel2InfosProfesseurCourant());
    o.DateNaissance = p->DateNaissance > 0;
    o.LieuNaissance = rempli(LieuNaissanceProfesseurCourant());
    o.Email = rempli(EMailProfesseurCourant());
    o.DiplomePlusEleve = rempli(DiplomeProfesseurCourant());
    o.NoInsee = rempli(NumeroInseeProfesseurCourant());
    // A mark of 0 is none.
    o.NoteInspection = p->NoteInspection != 0;
    o.DateEntreeEchelon = p->DateEntreeEchelon > 0;
    o.PosteCommentaire = rempli(CommentaireProfesseurCourant());
    o.ComplementService = p->DureeComplementaireService > 0;
    o.SignatureChefEtb = true;
    return o;
}

TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(QWidget* owner)
    : TFicheImpLignesAvecOptions(fivf::Parametres(), "CadreVSProfesseurFicheIdent", 122, owner)
{
    ReglerImprimanteFiches(*Imprimante());
    // The services workgroup's teacher list shows no teacher: nothing to print.
    if (fivf::ProfesseursDeSource(SourceProfesseurs::Extraits).empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.Agencer(false, 122);
    // One row per check box: control name, caption key, option name and the member of
    // TOptionsFicheVS it drives. The same member pointer serves both the default and the live
    // value, so the two cannot drift apart.
    struct TCase {
        const char* Nom;
        const char* Cle;
        const char* Option;
        bool TOptionsFicheVS::*Valeur;
    };
    const TCase cases[] = {
        {"CheckBoxTelephone1", "FicAffInfosProfesseurIdentTel1", "BTelephone1", &TOptionsFicheVS::Telephone1},
        {"CheckBoxTelephone2", "FicAffInfosProfesseurIdentTel2", "BTelephone2", &TOptionsFicheVS::Telephone2},
        {"CheckBoxDateNaissance", "FicAffInfosProfesseurIdentDateNaissance", "BDateNaissance",
         &TOptionsFicheVS::DateNaissance},
        {"CheckBoxLieuNaissance", "FicAffInfosProfesseurIdentLieuNaissance", "BLieuNaissance",
         &TOptionsFicheVS::LieuNaissance},
        {"CheckBoxNoInsee", "FicAffInfosProfesseurNumeroINSEE", "BNoInsee", &TOptionsFicheVS::NoInsee},
        {"CheckBoxDiplomePlusEleve", "FicAffInfosProfesseurIdentDiplome", "BDiplomePlusEleve",
         &TOptionsFicheVS::DiplomePlusEleve},
        {"CheckBoxNoteInspection", "FicAffInfosProfesseurNoteInspection", "BNoteInspection",
         &TOptionsFicheVS::NoteInspection},
        {"CheckBoxDateEntreeEchelon", "FicAffInfosProfesseurDateEntreeEchelon", "BDateEntreeEchelon",
         &TOptionsFicheVS::DateEntreeEchelon},
        {"CheckBoxPosteCommentaire", "FicImpVSProfesseurFicheIdentCommentaire", "BPosteCommentaire",
         &TOptionsFicheVS::PosteCommentaire},
        {"CheckBoxComplementService", "FicAffInfosProfesseurEnseignementEtablissementVS", "BComplementService",
         &TOptionsFicheVS::ComplementService},
        {"CheckBoxSignatureChefEtb", "FicImpVSProfesseurFicheIdentSignatureChefEtb", "BSignatureChefEtb",
         &TOptionsFicheVS::SignatureChefEtb},
        {"CheckBoxEmail", "FicAffInfosProfesseurIdentEmail", "BEmail", &TOptionsFicheVS::Email},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        // Even indexes go to the left column and odd ones to the right, two to a row: index 5
        // lands at x 270, y 18 + 2 * 17 = 52. The default is a function that reads FDefauts when
        // called, because the constructor has not computed the defaults yet. It captures the
        // member pointer by value, as the table is local and gone by then.
        FCadre.Ajouter(FCadre.Contenu(), c.Nom, i % 2 == 0 ? 10 : 270, 18 + int32_t(i / 2) * 17, c.Cle, c.Option,
                       [this, v = c.Valeur] { return FDefauts.*v; }, FOptions.*c.Valeur);
    }

    // The e-mail tab on "Options": the others' texts may name the teacher.
    FOptionsEmailVS = std::make_unique<TOptionsEmailVS>();
    // The form owns these options through FOptionsEmailVS; EnvoyerFiches dereferences the pointer
    // without a test, so it has to be set from construction on.
    ActiverEmail(*FOptionsEmailVS, 2, 0x02);
}

TFicheImpVSProfesseurFicheIdent::~TFicheImpVSProfesseurFicheIdent() = default;

void TFicheImpVSProfesseurFicheIdent::showEvent(QShowEvent* evenement)
{
    TFicheImpLignesAvecOptions::showEvent(evenement);
    // The sheet has no page header.
    Imprimante()->AutoriserEntete(false);
}

// Picks the teacher whose filled fields set the defaults: the first one selected, otherwise the
// first of the whole list, or 0 when that list is empty. The fallback passes a fixed 2 where
// ProfesseursDeSource passes the current sort, so the user's sorting does not affect it.
uint32_t TFicheImpVSProfesseurFicheIdent::ProfesseurDesDefauts()
{
    const TypeInfosListe& infos = InfosGenre(fivf::GenreProfesseurs);
    if (infos.Selection.Nombre > 0)
        return infos.Selection.Elements[0];
    TypeContenuListeProfesseurs contenu;
    uint32_t premier = 0;
    {
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, 2, SourceProfesseurs::Tous);
        if (NombreLignesProfesseurs(contenu) > 0)
            premier = ProfesseurALaPosition(contenu, 1);
    }
    LibererContenuListeProfesseurs(contenu);
    return premier;
}

// FDefauts is filled before the base class loads the options, because the default functions given
// to the check boxes read from it. The guard's block ends before the base call.
void TFicheImpVSProfesseurFicheIdent::ChargerOptionsFiche(TProprietes& proprietes)
{
    {
        GardePointeursProfesseurs garde;
        FDefauts = OptionsParDefautFicheVS(ProfesseurDesDefauts());
    }
    TFicheImpLignesAvecOptions::ChargerOptionsFiche(proprietes);
}

// Counts with the function that also supplies the teachers to print, so the figures follow the
// same rule of skipping empty positions. Each count builds a full list.
void TFicheImpVSProfesseurFicheIdent::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(fivf::ProfesseursDeSource(SourceProfesseurs::Selection).size());
    extraction = int32_t(fivf::ProfesseursDeSource(SourceProfesseurs::Extraits).size());
    tout = int32_t(fivf::ProfesseursDeSource(SourceProfesseurs::Tous).size());
}

std::vector<uint32_t> TFicheImpVSProfesseurFicheIdent::Professeurs() const
{
    return fivf::ProfesseursDeSource(fivf::SourceChoisie(*Imprimante()));
}

// Cuts the one-line address into lines that fit the sheet, measuring with the report's font in
// bold at the printing resolution.
std::vector<std::string> TFicheImpVSProfesseurFicheIdent::Adresse(const std::string& texte)
{
    const TQRVCLReport& r = Rapport();
    QFont police(QString::fromStdString(r.PoliceNom));
    // Points become pixels at 72 points to the inch: a size of 10 gives 10 * 600 / 72 = 83.3,
    // rounded to 83. The floor of 1 is there because Qt refuses a pixel size of zero or less.
    police.setPixelSize(std::max(1, int32_t(std::lround(r.PoliceTaille * fivf::Resolution / 72))));
    police.setBold(true);
    const QFontMetricsF mesure(police);
    // No line wider than eight columns.
    const double place = 8 * LargeurColonneFicheVS(3, r.LargeurImprimable) / 25.4 * fivf::Resolution;
    // The address goes in as the first of the four parts and the others stay empty, so the cutting
    // depends on the width alone. The width allowed is converted from millimetres: a 10 mm column
    // gives 8 * 10 / 25.4 * 600, about 1890 pixels.
    return DecouperAdresseFicheIdentite(
        {texte, {}, {}, {}}, [&](const std::string& t) { return mesure.horizontalAdvance(QString::fromStdString(t)); },
        place);
}

// Collects all the texts of one sheet; a teacher who cannot be read gives an empty structure. The
// order matters: the fields of the current records are copied first, before the establishment and
// teaching calculations, and the teacher is made current again for the last figures.
TDonneesFicheVS TFicheImpVSProfesseurFicheIdent::DonneesProfesseur(uint32_t professeur)
{
    TDonneesFicheVS d;
    TInfosProfesseur* i = nullptr;
    const TProfesseur* p = fivf::LireProfesseur(professeur, i);
    if (p == nullptr)
        return d;
    d.Civilite = RognerSaisie(LibelleCiviliteProfesseurCourant());
    d.Prenom = RognerSaisie(PrenomProfesseurCourant());
    d.Nom = RognerSaisie(NomProfesseurCourant());
    uint16_t annee = 0, mois = 0, jour = 0;
    // The sheet's year is the one in which the school year begins.
    DecodeDate(InfosBase().DateDebutAnnee, annee, mois, jour);
    d.Annee = annee;
    d.AvecSMS = p->AccepteSMS != 0;
    d.DateNaissance = fivf::Date(p->DateNaissance);
    d.LieuNaissance = LieuNaissanceProfesseurCourant();
    d.EMail = EMailProfesseurCourant();
    d.Diplome = DiplomeProfesseurCourant();
    d.NumeroINSEE = NumeroInseeProfesseurCourant();
    d.DateInspection = i != nullptr ? fivf::Date(i->DateInspection) : std::string();
    d.NoteInspection = TexteNoteInspectionProfesseurCourant();
    // The record holds the inspector's name: it fills the cell the form leaves open.
    d.Inspecteur = NomInspecteurProfesseurCourant();
    d.DateEchelon = fivf::Date(p->DateEntreeEchelon);
    d.Discipline = fivf::Discipline(p->Discipline);
    d.Statut = LibelleStatutProfesseurCourant();
    d.Apport = fivf::Duree(p->QuotiteService);
    d.Commentaire = CommentaireProfesseurCourant();
    d.AutreEtablissement = NomEtablissementVSProfesseurCourant();
    d.HeuresAutreEtablissement = fivf::Duree(p->DureeComplementaireService);
    // Kept by value because p points into the current record, while this figure is used at the
    // very end, after calls that can change which record is current.
    const double quotite = p->QuotiteService;
    // The non-empty parts, trimmed, joined by a blank.
    const auto joindre = [](std::initializer_list<std::string> parties) {
        std::string texte;
        for (const std::string& partie : parties)
            if (const std::string t = RognerSaisie(partie); !t.empty())
                texte += (texte.empty() ? "" : " ") + t;
        return texte;
    };
    std::string adresse;
    if (i != nullptr) {
        d.NomJeuneFille = RognerSaisie(NomJeuneFilleInfosProfesseurCourant());
        // Address lines, postcode and town become a single text, with blank parts dropped: "4 rue
        // Haute", three empty lines, "69001" and "Lyon" give "4 rue Haute 69001 Lyon". Adresse
        // then recuts it by width.
        adresse = joindre({Adresse1InfosProfesseurCourant(), Adresse2InfosProfesseurCourant(),
                           Adresse3InfosProfesseurCourant(), Adresse4InfosProfesseurCourant(),
                           CodePostalInfosProfesseurCourant(), VilleInfosProfesseurCourant()});
        d.Telephone1 = NumeroTel1InfosProfesseurCourant();
        d.Telephone2 = NumeroTel2InfosProfesseurCourant();
        d.DisciplineRecrutement = fivf::Discipline(i->Discipline);
        d.DateAffectation = fivf::Date(i->DateAffectation);
        d.ModaliteAffectation = ModaliteAffectationInfosProfesseurCourant();
        d.ModaliteService = ModaliteServiceInfosProfesseurCourant();
        d.DateGrade = fivf::Date(i->DateGrade);
        d.Grade = GradeInfosProfesseurCourant();
        d.Echelon = EchelonGradeInfosProfesseurCourant();
        d.Fonction = FonctionProfInfosProfesseurCourant();
        d.Support = SupportInfosProfesseurCourant();
        if (const std::string nature = NatureSupportInfosProfesseurCourant(); !nature.empty())
            d.Support += " / " + nature;
    }
    d.Adresse = Adresse(adresse);

    // The establishment's identity.
    if (auto* e = cadre::Article<TEtablissement>(TableEtablissement); e != nullptr) {
        // Reading the default establishment moves the table's position; the guard covers that for
        // the length of this block.
        XiPositionGuard garde(e);
        if (XiLireArticle(e, EtablissementParDefaut())) {
            d.NomEtablissement = NomEtablissementCourant();
            // The first byte of the field holds the text's length, so the size passed is that
            // length plus one: a code of eight characters takes 9 bytes.
            d.CodeEtablissement = cadre::LireTexte(e->NumeroRNE, 0, uint16_t(e->NumeroRNE[0] + 1));
            d.TelephoneEtablissement = TelSecretariatEtablissementCourant();
            d.AdresseEtablissement =
                joindre({AdresseEtablissementCourant(), CPEtablissementCourant(), VilleEtablissementCourant()});
        }
    }

    // The teaching, as the teaching panel computes it.
    const auto& nulle = CrochetsDeLEnseignementProfesseur().AfficherPonderationNulle;
    // The hook may be unset; lines with a null weighting are then asked for.
    const TDetailHeuresEnseignement detail = DetailHeuresEnseignement(professeur, nulle ? nulle() : true);
    for (const TLigneDetailHeures& l : detail.Lignes) {
        TServiceFicheVS s{CodeMatiere(l.Matiere), LibelleMatiere(l.Matiere), l.Noms, std::to_string(l.Effectif),
                          fivf::Duree(l.HeuresEnseignement), {}, {}};
        // When the weighting is not to be shown, the rate and the weighted hours stay empty, but
        // the service line itself is kept.
        if (PonderationVisible(l)) {
            s.Taux = LibellePonderation(l.Ponderation);
            s.HeuresPonderees = fivf::Duree(l.HeuresPonderation);
        }
        d.Services.push_back(std::move(s));
    }
    d.TotalHeures = fivf::Duree(detail.TotalEnseignement);
    d.TotalPonderees = fivf::Duree(detail.TotalPonderation);
    const auto& activites = CrochetsDeLEnseignementProfesseur().ActivitesComplementaires;
    if (activites)
        for (const TActiviteComplementaire& a : activites(professeur))
            d.Activites.emplace_back(a.Libelle + TraduireCle(a.Academique ? "FicAffInfosProfesseurEnseignementAHE_A"
                                                                          : "FicAffInfosProfesseurEnseignementAHE_E"),
                                     fivf::Duree(a.Duree));
    const double hsa = HSAProfesseur(professeur);
    // The two figures below are read from the current teacher, and the calculations above may have
    // left another one current.
    RendreProfesseurCourant(professeur);
    const double complementaires = AHEProfesseurCourant() + DechargeProfesseurCourant();
    d.TotalComplementaire = fivf::Duree(complementaires);
    // This text only sets out the terms: with totals of 18 and 1, complementary hours of 2 and a
    // quota of 18 it reads (18 + 1 + 2) - 18, each written as a duration. The result shown beside
    // it comes from HSAProfesseur, not from this sum.
    d.CalculHSA = TraduireCle("FicAffInfosProfesseurEnseignementHSA") + " ,  " +
                  TraduireCle("FicAffInfosProfesseurEnseignementSoit") + " (" + d.TotalHeures + " + " +
                  d.TotalPonderees + " + " + fivf::Duree(complementaires) + ") - " + fivf::Duree(quotite);
    d.StatutHSA = TexteHSA(hsa);
    return d;
}

// Builds the lines of all the sheets for N lines a page. With N at 0 there is no page to fill and
// the result is empty.
std::vector<TLigneFicheVS> TFicheImpVSProfesseurFicheIdent::DisposerLignes(uint32_t N)
{
    std::vector<TLigneFicheVS> lignes;
    if (N == 0)
        return lignes;
    const uint32_t totaux = NoirEtBlanc() ? uint32_t(clSilver) : uint32_t(TQxSkinListe::CouleurPremierSkin(7));
    {
        GardePointeursProfesseurs garde;
        for (uint32_t professeur : Professeurs()) {
            // The filter has three states: unset keeps everyone, true keeps the teachers with an
            // address, false keeps those without one. An address made of blanks counts as none.
            if (FFiltreAdresse && RognerSaisie(EMailProfesseur(professeur)).empty() == *FFiltreAdresse)
                continue;
            std::vector<TLigneFicheVS> fiche = LignesFicheVS(DonneesProfesseur(professeur), FOptions, totaux);
            lignes.insert(lignes.end(), std::make_move_iterator(fiche.begin()), std::make_move_iterator(fiche.end()));
            // Each sheet from a new page.
            CompleterPageFicheVS(lignes, N);
            // The callback receives the size of the whole list so far, padding included, not that
            // of this sheet; EnvoyerFiches relies on this to work out page numbers.
            if (FApresProfesseur)
                FApresProfesseur(professeur, lignes.size());
        }
    }
    // The list's first selected teacher becomes current again, and the teaching panel shows him once.
    const TypeInfosListe& infos = InfosGenre(fivf::GenreProfesseurs);
    // Done once the guard's block is closed, so that this choice is the one that remains.
    if (infos.Selection.Nombre > 0)
        RendreProfesseurCourant(infos.Selection.Elements[0]);
    if (FicheEnseignementProfesseur() != nullptr)
        ActualiserEnseignementProfesseur();
    return lignes;
}

// Each column is given a drawing function that captures its own number by value. It draws nothing
// when no line has been read or the line is mere padding, and it brackets the drawing with save
// and restore so that one cell's font does not reach the next.
void TFicheImpVSProfesseurFicheIdent::DefinirColonnes(TQRVCLBande& bande)
{
    namespace G = GenreLigneFicheVS;
    bande.ViderColonnes();
    const double largeur = Rapport().LargeurImprimable * 10;
    for (int32_t c = 1; c <= ColonnesFicheVS; ++c)
        bande.AjouterColonne(0, 255, LargeurColonneFicheVS(c, largeur),
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 if (!etat.LigneLue || FCourante == nullptr || FCourante->Genre == G::Vide)
                                     return;
                                 canevas.save();
                                 DessinerCellule(b, ligne, canevas, rect, c);
                                 canevas.restore();
                             });
}

// Called for each column of a line, but a cell spanning several columns is drawn only from its
// first one, over the whole joined rectangle; the other columns it covers pass over it.
void TFicheImpVSProfesseurFicheIdent::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                      const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    namespace G = GenreLigneFicheVS;
    const TLigneFicheVS& l = *FCourante;
    const uint8_t g = l.Genre;
    // The frame of a block, from its first label line.
    if (colonne == 2 && l.LignesCadre != 0) {
        QRect r = rect;
        bande.RectColonnes(r, 2, ColonnesFicheVS);
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne + l.LignesCadre) - 1);
        TQRVCLBande::TracerBordures(canevas, r, B::Toutes, clBlack);
    }
    for (const TCelluleFicheVS& p : CellulesFicheVS(l, FOptions)) {
        if (p.Premiere != colonne)
            continue;
        QRect r = rect;
        bande.RectColonnes(r, p.Premiere, p.Derniere);
        if (p.Lignes > 1)
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne + p.Lignes) - 1);
        // One pixel is given up on each side so that the background painted below does not cover
        // the block's frame.
        if (p.Retrait)
            r.adjust(1, 1, -1, -1);
        // Labels are recognised by a range of kinds, so the kinds from EtablissementCode to
        // CalculHSA must stay contiguous. A value line has its label's kind plus G::Valeurs and
        // must fall outside this range, or it would be printed small and never bold.
        const bool libelle = g >= G::EtablissementCode && g <= G::CalculHSA;
        const bool total = g == G::TotalService || g == G::TotalActivites;
        bande.AppliquerPolice(canevas, total ? clWhite : clBlack, !libelle && g != G::Signatures && l.Gras, false);
        QFont police = canevas.font();
        if (libelle)
            police.setPointSizeF(6);
        else if (g == G::Titre)
            police.setPointSizeF(police.pointSizeF() + 1);
        canevas.setFont(police);
        // Background, text and borders go in that order, since painting the background later would
        // erase the others.
        bande.PeindreFond(canevas, r, TColor(l.Fond), true);
        const std::string& texte = l.Texte(colonne);
        // The SMS box after the second phone, on the address's first value line.
        const bool sms = g == G::Adresse + G::Valeurs && colonne == 15 && !texte.empty();
        // The phone keeps the left half and the SMS box starts at the middle: a cell from 0 that
        // is 100 wide gives text up to 49 and the box from 50.
        QRect zone = sms ? QRect(r.topLeft(), QPoint(r.left() + r.width() / 2 - 1, r.bottom())) : r;
        QString t = QString::fromStdString(texte);
        // The text is shortened only now, because the cut has to be measured with the font and the
        // zone finally chosen.
        TQRVCLBande::TronquerTexte(t, canevas, zone, QStringLiteral("."));
        const uint16_t alignement = p.Centre ? F::Centre : p.Droite ? F::Droite : F::Gauche;
        TQRVCLBande::EcrireTexte(canevas, zone, t, uint16_t(alignement | F::CentreVertical | F::LigneSeule), false,
                                 QString());
        if (p.Bordures)
            TQRVCLBande::TracerBordures(canevas, r, B::Toutes, clBlack);
        if (sms)
            DessinerCaseSMSFiche(bande, canevas, r, r.left() + r.width() / 2, l.SMS,
                                 TexteTraduit("FicAffInfosProfesseurSMS"));
    }
}


// ---- e-mail ----

bool TFicheImpVSProfesseurFicheIdent::EnvoyerPagesParEmail()
{
    if (EnvoyerFiches())
        return true;
    AfficherMessage(true, TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"), std::string(), true, 0,
                    BoutonsMessage::OK, 0);
    return false;
}

// Works in up to two passes over the same report. Modes 1 and 2 first launch the report for the
// teachers without an address or for everyone; then the sheets of those with an address are built
// again and sent. Returns true only if at least one mail went out.
bool TFicheImpVSProfesseurFicheIdent::EnvoyerFiches()
{
    TQRVCLReport& r = Rapport();
    PreparerRapport();
    r.CalculerCapacitePageSansControle();
    if (!EspaceSuffisant())
        return false;
    // Read after the capacity calculation, which has to come first for the number of lines a page
    // to be current. Both passes use this same value.
    const uint32_t N = r.LignesParPage;
    // Whatever happens, the report and the form come back as they were.
    struct TFin {
        TFicheImpVSProfesseurFicheIdent& f;
        TQRVCLReport& r;
        bool numeroPage;
        ~TFin()
        {
            f.LibererLignes();
            f.FFiltreAdresse.reset();
            f.FApresProfesseur = nullptr;
            r.ImprimeNumeroPage = numeroPage;
        }
    } fin{*this, r, r.ImprimeNumeroPage};
    // Frees the first pass's pages at the end of its block, before the second pass prepares its
    // own.
    struct TPages {
        TQRVCLReport& r;
        ~TPages() { r.LibererPages(); }
    };
    const auto construire = [&] {
        uint32_t n = 0;
        ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] { n = ConstruireLignes(N); });
        return n;
    };

    const TOptionsEmailVS& options = *FOptionsEmailVS;
    if (options.Mode == 1 || options.Mode == 2) {
        // Mode 1 keeps only the teachers without an address, who get no mail; mode 2 sets no
        // filter.
        FFiltreAdresse = options.Mode == 1 ? std::optional<bool>(false) : std::nullopt;
        const uint32_t n = construire();
        if (n > 0 && r.PreparerPages(n, false)) {
            TPages pages{r};
            r.Lancer(false);
        }
        LibererLignes();
    }

    r.ImprimeNumeroPage = false;
    TGestionnaireEmailVS gestionnaire(options);
    FFiltreAdresse = true;
    uint32_t precedente = 0;
    FApresProfesseur = [&](uint32_t professeur, size_t lignes) {
        const uint32_t pages = uint32_t(std::max(0, r.NombrePagesPour(uint32_t(lignes))));
        if (pages <= precedente)
            return;
        gestionnaire.EntrerPages({professeur, NomProfesseur(professeur), PrenomProfesseur(professeur),
                                  EMailProfesseur(professeur)},
                                 precedente + 1, pages);
        precedente = pages;
    };
    // Building the lines also fills the mail manager through the callback, before the pages exist;
    // its page ranges therefore hold only if the pages are prepared from these same lines.
    const uint32_t n = construire();
    if (n == 0 || !r.PreparerPages(n, false))
        return false;
    return EnvoyerPagesDuRapport(r, gestionnaire) > 0;
}
