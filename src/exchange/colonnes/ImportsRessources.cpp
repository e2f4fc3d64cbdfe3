#include "exchange/colonnes/ImportsRessources.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ChampsImport.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

// ---- subjects

std::string TImportEnColonnesMatiere::NomImport()
{
    return TraduireCle("FicImporMatieres");
}

void TImportEnColonnesMatiere::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportMatiere");
    AjouterChampTexte("CODE", false, "", true, 6, TraduireCle("WinConstCodeC"));
    AjouterChampTexte("LIBELLE", true, "", true, 30, TraduireCle("WinConstLibelleC"));
}

void TImportEnColonnesMatiere::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    if (EnSimulation)
        return;
    // An existing subject refuses the creation: the line then changes nothing.
    if (!CreerMatiere(TexteDe("CODE"), TexteDe("LIBELLE")))
        return;
    ExtraireMatiereCourante(true);
    CompterCreation(EntitePrincipale);
}

void TImportEnColonnesMatiere::Terminer()
{
    TrierListeMatieres(0, true, true);
}

// ---- rooms

std::string TImportEnColonnesSalle::NomImport()
{
    return TraduireCle("FicImporSalles");
}

void TImportEnColonnesSalle::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportSalle");
    const uint32_t modele = SalleSansNom();
    const int32_t nombre = modele != 0 ? static_cast<int32_t>(NombreDOccurencesSalle(modele)) : 1;
    AjouterChampTexte("NOM", true, "", true, 15, TraduireCle("WinImportExportNomSalle"));
    AjouterChampEntier("CAPACITE", false, 999, 0, 0, TraduireCle("WinImportExportCapacite"));
    AjouterChampEntier("NOMBRE", false, 99, 0, nombre, TraduireCle("WinConstNombre"));
    AjouterChampTexte("INFOS", false, "", true, 40, TraduireCle("WinConstInfos"));
}

void TImportEnColonnesSalle::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    if (EnSimulation)
        return;
    if (!CreerSalle(TexteDe("NOM")))
        return;
    CompterCreation(EntitePrincipale);
    FixerEstExtraiteSalleCourante(true);
    ModifierCapaciteSalleCourante(Entier("CAPACITE"));
    ModifierNombreDOccurencesSalleCourante(static_cast<uint32_t>(std::max(Entier("NOMBRE"), 1)));
    ModifierInfosSalleCourante(TexteDe("INFOS"));
}

void TImportEnColonnesSalle::Terminer()
{
    TrierListeSalles(0, true, true);
}

// ---- classes

std::string TImportEnColonnesClasse::NomImport()
{
    return TraduireCle("FicImporClasses");
}

void TImportEnColonnesClasse::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportClasse");
    if (!Options.Existe("SEPARATEURRESSOURCE"))
        Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
    auto nom = std::make_unique<TChampStructures>("NOM", TraduireCle("WinImportExportNomClasse"), "", true);
    nom->VideAutorise = false;
    nom->UneSeule = true;
    nom->FormesAcceptees = FormesStructures::Classes | FormesStructures::Parties;
    AjouterChampDe(std::move(nom));
    AjouterChampEntier("EFFECTIF", false, 999, 0, 0, TraduireCle("WinConstEffectif"));
    AjouterChampNiveau("NIVEAU", false, TraduireCle("WinImportExportNiveau"));
    const std::string prof = TraduireCle("WinImportExportProfPrincipal");
    AjouterChampMultiple("PROFPRINC", prof, false, {49, 49}, {prof + " 1", prof + " 2"}, '+',
                         TraduireCle("WinImportExportProfPrincipalC"));
}

void TImportEnColonnesClasse::Commencer()
{
    const std::string separateur = Options.LireChaine("SEPARATEURRESSOURCE", "+");
    if (auto* champ = dynamic_cast<TChampStdStringMulti*>(ChampParNom("PROFPRINC")); champ && !separateur.empty())
        champ->Separateur = separateur.front();
}

void TImportEnColonnesClasse::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    if (EnSimulation)
        return;
    const auto* nom = dynamic_cast<const TChampStructures*>(ChampParNom("NOM"));
    if (nom == nullptr || nom->NombreStructures() == 0)
        return;
    const TStructure& s = *nom->Structure(0);
    if (const auto* partie = dynamic_cast<const TPartieStructure*>(&s)) {
        const uint32_t classe = ResoudreClasse(partie->Classe, 0, true);
        if (classe == 0)
            return;
        const uint32_t partition = ResoudrePartition(partie->Partition, classe, 0);
        if (partition != 0)
            ResoudrePartie(partie->Nom, classe, partition, 0);
        return;
    }
    // An existing class is not touched.
    if (!CreerClasse(PremiersCaracteres(s.Nom, 16)))
        return;
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    DonnerPremierCalendrier(classe);
    ExtraireRessource(2, classe, true);
    CompterCreation(EntitePrincipale);
    const auto relire = [classe] { XiLireArticle(cadre::Handle(TableClasse), classe); };
    relire();
    ModifierEffectifClasseCourante(Entier("EFFECTIF"));
    if (const int32_t niveau = Enumere("NIVEAU"); niveau > 0 && EstRenseigne("NIVEAU")) {
        relire();
        ModifierNiveauClasseCourante(static_cast<uint32_t>(niveau), false);
    }
    if (EstRenseigne("PROFPRINC")) {
        relire();
        const TClasse* c = cadre::Article<TClasse>(TableClasse);
        const uint32_t p1 = ResoudreProfesseur(SousValeur("PROFPRINC", 0), c->ProfPrincipal, true);
        relire();
        const uint32_t p2 = ResoudreProfesseur(SousValeur("PROFPRINC", 1), c->ProfPrincipal2, true);
        relire();
        ModifierProfPrincipalClasseCourante(p1);
        relire();
        ModifierProfPrincipal2ClasseCourante(p2);
    }
}

void TImportEnColonnesClasse::Terminer()
{
    TrierListeClasses(0, true, true);
}

// ---- teachers

namespace imports_ressources {

// The computed members change with every refresh: they are no modification of the record.
TProfesseur SansCalcules(TProfesseur p)
{
    p.OccupationPonderee = p.AHE = p.Decharge = p.DureeRestante = 0;
    p.EstExtrait = 0;
    p.DemiJourneesAbsence = 0;
    return p;
}

bool MemesOctets(const void* a, const void* b, size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

} // namespace imports_ressources
namespace imr = imports_ressources;

std::string TImportEnColonnesProfesseur::NomImport()
{
    return TraduireCle("FicImporEnseignants");
}

void TImportEnColonnesProfesseur::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportProfesseur");
    const uint32_t modele = ProfesseurSansNom();
    TProfesseur defaut{};
    if (modele != 0 && XiLireArticle(cadre::Handle(TableProfesseur), modele))
        defaut = *cadre::Article<TProfesseur>(TableProfesseur);
    const double aujourdhui = std::floor(Now());
    const std::string fiche = TraduireCle("WinImportationEnColonnesDataMenuVS");
    const auto surFiche = [&](TChampImportExport* champ) { champ->FixerDescription({fiche}); };
    const auto texte = [&](const char* nom, int32_t largeur, const char* libelle, const char* titre = nullptr) {
        return AjouterChampTexte(nom, false, "", true, largeur, TraduireCle(libelle),
                                 titre != nullptr ? TraduireCle(titre) : std::string());
    };
    const auto date = [&](const char* nom, const char* libelle, const char* titre) {
        return AjouterChampDate(nom, false, 0, -std::numeric_limits<double>::infinity(), aujourdhui,
                                TraduireCle(libelle), titre != nullptr ? TraduireCle(titre) : std::string());
    };
    const auto deux = [](const char* a, const char* b) { return TraduireCle(a) + " " + TraduireCle(b); };

    AjouterChampCivilite("CIVILITE", false, TraduireCle("WinConstCivilite"), TraduireCle("WinConstCiviliteC"));
    AjouterChampTexte("NOM", true, "", true, 30, TraduireCle("WinImportExportNomProf"));
    texte("PRENOM", 16, "WinConstPrenomC");
    const TypeDuree apport = AffecterDuree(InfosBase().QuotiteParDefaut);
    AjouterChampDuree("APPORT", false, apport, AffecterDuree(0), AffecterDuree(99.0 / 24), TypeDuree{},
                      TraduireCle("WinConstApportC"));
    AjouterChampMultiple("DISCCL", TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelle"), false, {8, 15},
                         {TraduireCle("WinConstCodeC"), TraduireCle("WinConstLibelleC")}, ' ',
                         TraduireCle("WinImportationEnColonnesDataDisciplineCodeLibelleC"));
    AjouterChampTexte("DISCCODE", true, "", true, 8, TraduireCle("WinImportationEnColonnesDataDisciplineCode"),
                      TraduireCle("WinImportationEnColonnesDataDisciplineCodeC"));
    texte("DISCLIB", 15, "WinImportationEnColonnesDataDisciplineLibelle",
          "WinImportationEnColonnesDataDisciplineLibelleC");
    AjouterEnsemble("DISC", TraduireCle("WinConstDiscipline"), {"DISCCODE", "DISCLIB"}, true);
    texte("STATUT", 50, "WinImportExportStatutC");
    texte("ABREV", 5, "WinImportExportAbreviation", "WinImportExportAbreviationC");
    texte("EMAIL", 60, "WinImportExportEMail");
    AjouterChampBooleen("SMS", false, defaut.AccepteSMS != 0, TraduireCle("WinImportExportAccepteSMSC"));
    texte("NOMJEUNEFILLE", 30, "WinImportExportNomJeuneFilleC");
    for (int i = 1; i <= 4; ++i) {
        const std::string nom = "ADRESSE" + std::to_string(i);
        AjouterChampTexte(nom, false, "", true, 32, TraduireCle("WinImportExportAdresse" + std::to_string(i) + "C"));
    }
    texte("CODEPOSTAL", 5, "WinImportExportCodePostal");
    texte("VILLE", 30, "WinImportExportVilleC");
    texte("PAYS", 30, "WinImportExportPaysC");
    AjouterChampTelephone("TEL1", false, true, 20, TraduireCle("WinImportExportTel1L"),
                          TraduireCle("WinImportExportTel1C"));
    AjouterChampTelephone("TEL2", false, true, 20, TraduireCle("WinImportExportTel2L"),
                          TraduireCle("WinImportExportTel2C"));
    date("DATENAIS", "WinImportExportDateNaisEleveL", "WinImportExportDateNaisEleveC");
    // The column keeps the name the exchanged files have always given it.
    texte("LIEUNAI", 30, "WinImportExportLieuNaisEleveL", "WinImportExportLieuNaisEleveC");
    texte("NINSEE", 13, "WinImportExportNumeroINSEEL", "WinImportExportNumeroINSEEC");
    surFiche(AjouterChampMultiple(
        "DISCRECRUTCL", deux("WinImportationEnColonnesDataDisciplineCodeLibelle", "WinImportationEnColonnesDataRecrutement"),
        false, {8, 15}, {TraduireCle("WinConstCodeC"), TraduireCle("WinConstLibelleC")}, ' ',
        deux("WinImportationEnColonnesDataDisciplineCodeLibelleC", "WinImportationEnColonnesDataRecrutementC")));
    surFiche(AjouterChampTexte(
        "DISCRECRUTCODE", true, "", true, 8,
        deux("WinImportationEnColonnesDataDisciplineCode", "WinImportationEnColonnesDataRecrutement"),
        deux("WinImportationEnColonnesDataDisciplineCodeC", "WinImportationEnColonnesDataRecrutementC")));
    surFiche(AjouterChampTexte(
        "DISCRECRUTLIBELLE", false, "", true, 15,
        deux("WinImportationEnColonnesDataDisciplineLibelle", "WinImportationEnColonnesDataRecrutement"),
        deux("WinImportationEnColonnesDataDisciplineLibelleC", "WinImportationEnColonnesDataRecrutementC")));
    AjouterEnsemble("DISCRECRUT", deux("WinConstDiscipline", "WinImportationEnColonnesDataRecrutement"),
                    {"DISCRECRUTCODE", "DISCRECRUTLIBELLE"}, true);
    surFiche(date("DATEAFFEC", "WinImportExportDateAffectationL", "WinImportExportDateAffectationC"));
    surFiche(texte("MODAFFEC", 25, "WinImportExportModaliteAffectationL", "WinImportExportModaliteAffectationC"));
    surFiche(texte("MODSERV", 25, "WinImportExportModaliteServiceL", "WinImportExportModaliteServiceC"));
    surFiche(date("DATEINSP", "WinImportExportDateInspectionL", "WinImportExportDateInspectionC"));
    surFiche(AjouterChampEntier("NOTEINSP", false, 99, 0, 0, TraduireCle("WinImportExportNoteInspectionL"),
                                TraduireCle("WinImportExportNoteInspectionC")));
    surFiche(texte("GRADE", 25, "WinImportExportGrade"));
    surFiche(date("DATEGRADE", "WinImportExportDateGradeL", "WinImportExportDateGradeC"));
    surFiche(AjouterChampEntier("ECHELON", false, 11, 0, 0, TraduireCle("WinImportExportEchelonGradeC")));
    surFiche(date("DATEENTREEECHELON", "WinImportExportDateEntreeEchelon", nullptr));
    surFiche(texte("DIPLOME", 60, "WinImportExportProfesseurDiplome"));
    surFiche(texte("FONCTION", 25, "WinImportExportProfesseurFonctionL", "WinImportExportProfesseurFonctionC"));
    auto support = std::make_unique<TChampEnumString>("SUPPORT", TraduireCle("WinImportExportProfesseurSupportL"), "",
                                                      false);
    support->VideAutorise = true;
    int32_t rang = 0;
    for (const char* valeur : {"Principal", "P", "Secondaire", "S", "Gelé", "G"})
        support->AjouterValeur(valeur, ++rang);
    support->ValeurParDefaut = "Gelé";
    surFiche(AjouterChampDe(std::move(support)));
    surFiche(texte("NATURESUPPORT", 25, "WinImportExportProfesseurNatureSupportL",
                   "WinImportExportProfesseurNatureSupportC"));
}

void TImportEnColonnesProfesseur::LireDiscipline(const char* paire, const char* groupe, const char* code,
                                                 const char* libelle, std::string& c, std::string& l) const
{
    c = SousValeur(paire, 0);
    l = SousValeur(paire, 1);
    if (const std::string v = TexteDe(NomCompose({groupe, code})); !v.empty())
        c = v;
    if (const std::string v = TexteDe(NomCompose({groupe, libelle})); !v.empty())
        l = v;
}

void TImportEnColonnesProfesseur::ImporterLigne(int32_t, TCorrespondanceImport& correspondance)
{
    if (EnSimulation)
        return;
    void* h = cadre::Handle(TableProfesseur);
    const std::string nom = TexteDe("NOM");
    const std::string prenom = TexteDe("PRENOM");
    bool existe = ChercherProfesseurParNom(nom, prenom);
    // A teacher known by name alone gains the first name the line gives.
    if (!existe && !prenom.empty())
        existe = ChercherProfesseurSansPrenom(nom);
    const auto associe = [&](const char* champ) {
        const TChampImportExport* c = ChampParNom(champ);
        return c != nullptr && c->EstAssocie(correspondance, nullptr, nullptr);
    };
    const auto relire = [h](uint32_t n) { XiLireArticle(h, n); };
    std::string code;
    std::string libelle;
    LireDiscipline("DISCCL", "DISC", "DISCCODE", "DISCLIB", code, libelle);
    uint32_t professeur = 0;
    TProfesseur avant{};
    if (existe) {
        professeur = XiNumeroCourant(h);
        avant = imr::SansCalcules(*cadre::Article<TProfesseur>(TableProfesseur));
        const TProfesseur p = avant;
        if (EstRenseigne("PRENOM"))
            ModifierPrenomProfesseurCourant(prenom);
        relire(professeur);
        if (EstRenseigne("ABREV"))
            ModifierAbreviationProfesseurCourant(TexteDe("ABREV"));
        if (EstRenseigne("CIVILITE")) {
            const uint32_t civilite = ResoudreCivilite(TexteDe("CIVILITE"), p.Civilite);
            relire(professeur);
            ModifierCiviliteProfesseurCourant(civilite);
        }
        relire(professeur);
        if (EstRenseigne("APPORT"))
            ModifierQuotiteProfesseurCourant(DureeEnReel(DureeDe("APPORT")));
        if (EstRenseigne("STATUT")) {
            const uint32_t statut = ResoudreStatut(TexteDe("STATUT"), p.Statut);
            relire(professeur);
            ModifierStatutProfesseurCourant(statut);
        }
        relire(professeur);
        if (EstRenseigne("EMAIL"))
            ModifierEMailProfesseurCourant(TexteDe("EMAIL"));
        if (associe("SMS"))
            ModifierAccepteSMSProfesseurCourant(Booleen("SMS"));
        if (EstRenseigne("DATEENTREEECHELON"))
            ModifierDateEntreeEchelonProfesseurCourant(DateDe("DATEENTREEECHELON"));
        if (EstRenseigne("DIPLOME"))
            ModifierDiplomeProfesseurCourant(TexteDe("DIPLOME"));
        if (EstRenseigne("NOTEINSP"))
            ModifierNoteInspectionProfesseurCourant(Entier("NOTEINSP"));
        if (EstRenseigne("DATENAIS"))
            ModifierDateNaissanceProfesseurCourant(DateDe("DATENAIS"));
        if (EstRenseigne("LIEUNAI"))
            ModifierLieuNaissanceProfesseurCourant(TexteDe("LIEUNAI"));
        if (EstRenseigne("NINSEE"))
            ModifierNumeroInseeProfesseurCourant(TexteDe("NINSEE"));
        // Empty discipline columns keep the teacher's discipline.
        if (!code.empty() || !libelle.empty()) {
            const uint32_t discipline = ResoudreDiscipline(code, libelle, p.Discipline);
            relire(professeur);
            ModifierDisciplineProfesseurCourant(discipline);
        }
    } else {
        const uint32_t civilite = ResoudreCivilite(TexteDe("CIVILITE"), 0);
        const uint32_t statut = ResoudreStatut(TexteDe("STATUT"), StatutDefinitifParDefaut());
        const uint32_t discipline = ResoudreDiscipline(code, libelle, DisciplineSansNom());
        if (!CreerProfesseur(PremiersCaracteres(nom, 30), PremiersCaracteres(prenom, 16)))
            return;
        professeur = XiNumeroCourant(h);
        CompterCreation(EntitePrincipale);
        ExtraireRessource(uint8_t(TGenreRessource::Professeur), professeur, true);
        relire(professeur);
        ModifierAbreviationProfesseurCourant(TexteDe("ABREV"));
        ModifierCiviliteProfesseurCourant(civilite);
        ModifierQuotiteProfesseurCourant(DureeEnReel(DureeDe("APPORT")));
        ModifierStatutProfesseurCourant(statut);
        ModifierDisciplineProfesseurCourant(discipline);
        relire(professeur);
        ModifierEMailProfesseurCourant(TexteDe("EMAIL"));
        ModifierAccepteSMSProfesseurCourant(Booleen("SMS"));
        ModifierDateEntreeEchelonProfesseurCourant(DateDe("DATEENTREEECHELON"));
        ModifierDiplomeProfesseurCourant(TexteDe("DIPLOME"));
        ModifierNoteInspectionProfesseurCourant(Entier("NOTEINSP"));
        ModifierDateNaissanceProfesseurCourant(DateDe("DATENAIS"));
        ModifierLieuNaissanceProfesseurCourant(TexteDe("LIEUNAI"));
        ModifierNumeroInseeProfesseurCourant(TexteDe("NINSEE"));
    }
    const bool ficheModifiee = [&] {
        TInfosProfesseur ficheAvant{};
        const bool avaitFiche = ChercherInfosProfesseurDeProfesseur(professeur);
        if (avaitFiche)
            ficheAvant = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        MettreAJourFiche(professeur, correspondance);
        if (!ChercherInfosProfesseurDeProfesseur(professeur))
            return false;
        return !avaitFiche ||
               !imr::MemesOctets(&ficheAvant, cadre::Article<TInfosProfesseur>(TableInfosProfesseur), sizeof ficheAvant);
    }();
    if (existe) {
        relire(professeur);
        const TProfesseur apres = imr::SansCalcules(*cadre::Article<TProfesseur>(TableProfesseur));
        if (ficheModifiee || !imr::MemesOctets(&avant, &apres, sizeof avant))
            CompterModification(EntitePrincipale);
    }
}

void TImportEnColonnesProfesseur::MettreAJourFiche(uint32_t professeur, TCorrespondanceImport&)
{
    if (!ChercherInfosProfesseurDeProfesseur(professeur) && !CreerInfosProfesseur(professeur))
        return;
    void* hi = cadre::Handle(TableInfosProfesseur);
    const uint32_t fiche = XiNumeroCourant(hi);
    const TInfosProfesseur f = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    const auto relire = [hi, fiche] { XiLireArticle(hi, fiche); };
    const auto siTexte = [&](const char* champ, bool (*modifier)(std::string_view)) {
        if (EstRenseigne(champ)) {
            relire();
            modifier(TexteDe(champ));
        }
    };
    const auto siReference = [&](const char* champ, uint32_t (TImportationEnColonnes::*resoudre)(std::string_view, uint32_t),
                                 uint32_t courant, bool (*modifier)(uint32_t)) {
        if (!EstRenseigne(champ))
            return;
        const uint32_t r = (this->*resoudre)(TexteDe(champ), courant);
        relire();
        modifier(r);
    };
    const auto siDate = [&](const char* champ, bool (*modifier)(double)) {
        if (EstRenseigne(champ)) {
            relire();
            modifier(DateDe(champ));
        }
    };
    siTexte("NOMJEUNEFILLE", ModifierNomJeuneFilleInfosProfesseur);
    siTexte("ADRESSE1", ModifierAdresse1InfosProfesseur);
    siTexte("ADRESSE2", ModifierAdresse2InfosProfesseur);
    siTexte("ADRESSE3", ModifierAdresse3InfosProfesseur);
    siTexte("ADRESSE4", ModifierAdresse4InfosProfesseur);
    siTexte("CODEPOSTAL", ModifierCodePostalInfosProfesseur);
    siReference("VILLE", &TImportationEnColonnes::ResoudreVille, f.Ville, ModifierVilleInfosProfesseur);
    siReference("PAYS", &TImportationEnColonnes::ResoudrePays, f.Pays, ModifierPaysInfosProfesseur);
    siTexte("TEL1", ModifierNumeroTel1InfosProfesseur);
    siTexte("TEL2", ModifierNumeroTel2InfosProfesseur);
    siReference("GRADE", &TImportationEnColonnes::ResoudreGrade, f.Grade, ModifierGradeInfosProfesseur);
    if (EstRenseigne("ECHELON")) {
        relire();
        ModifierEchelonGradeInfosProfesseur(Entier("ECHELON"));
    }
    siDate("DATEGRADE", ModifierDateGradeInfosProfesseur);
    siDate("DATEAFFEC", ModifierDateAffectationInfosProfesseur);
    siDate("DATEINSP", ModifierDateInspectionInfosProfesseur);
    std::string code;
    std::string libelle;
    LireDiscipline("DISCRECRUTCL", "DISCRECRUT", "DISCRECRUTCODE", "DISCRECRUTLIBELLE", code, libelle);
    if (!code.empty() || !libelle.empty()) {
        const uint32_t discipline = ResoudreDiscipline(code, libelle, f.Discipline);
        relire();
        ModifierDisciplineInfosProfesseur(discipline);
    }
    siReference("MODAFFEC", &TImportationEnColonnes::ResoudreModaliteAffectation, f.ModaliteAffectation,
                ModifierModaliteAffectationInfosProfesseur);
    siReference("MODSERV", &TImportationEnColonnes::ResoudreModaliteService, f.ModaliteService,
                ModifierModaliteServiceInfosProfesseur);
    siReference("FONCTION", &TImportationEnColonnes::ResoudreFonction, f.FonctionProf,
                ModifierFonctionProfInfosProfesseur);
    // "P" or "Principal", "S" or "Secondaire" (case not counting); any other text freezes the support.
    if (EstRenseigne("SUPPORT")) {
        relire();
        ModifierSupportInfosProfesseur(SupportDepuisTexte(TexteDe("SUPPORT")));
    }
    siReference("NATURESUPPORT", &TImportationEnColonnes::ResoudreNatureSupport, f.NatureSupport,
                ModifierNatureSupportInfosProfesseur);
}

void TImportEnColonnesProfesseur::Terminer()
{
    TrierListeProfesseurs(0, true, true);
}
