#include "exchange/colonnes/ImportsRessources.h"

#include <algorithm>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ChampsImport.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"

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
