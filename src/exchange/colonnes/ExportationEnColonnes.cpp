/*
 * Keeps an ordered list of named columns and the user's choice among them, and runs one export of
 * the chosen columns to a target. Initialiser fills the list through the derived class's
 * DeclarerColonnes, so it must come before Exporter, which makes its fields from that list.
 * Exporter wraps the object in a TExportConfigurationExterne and hands the run to the generic
 * framework, whose calls to Suivant come back to the derived class; that class writes its values
 * by column name. The progress, the announced count and the remarks belong to one run and are
 * reset when it starts.
 */
#include "exchange/colonnes/ExportationEnColonnes.h"

#include <algorithm>
#include <optional>

#include "exchange/ChampsStandard.h"
#include "framework/base/Patience.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"

// ---- TExportationEnColonnes

void TExportationEnColonnes::Initialiser(const TProprietes* choixSauve)
{
    FColonnes.clear();
    DeclarerColonnes();
    ColonnesChoisies.clear();
    if (choixSauve == nullptr) {
        for (const auto& [nom, infos] : FColonnes)
            ColonnesChoisies.push_back(nom);
        return;
    }
    // Each saved name holds its position; a name no longer declared is ignored, the others keep their order.
    const int32_t n = choixSauve->Nombre();
    // With n = 3 and the saved positions B = 0 and A = 2, the places are B, empty, A, and the
    // choice becomes B then A. When two names share a position, the one declared later takes it.
    std::vector<std::optional<std::string>> places(static_cast<size_t>(std::max(n, 0)));
    for (const auto& [nom, infos] : FColonnes) {
        if (!choixSauve->Existe(nom))
            continue;
        const int32_t p = choixSauve->LireEntier(nom, -1);
        if (p >= 0 && p < n)
            places[size_t(p)] = nom;
    }
    for (const auto& place : places)
        if (place)
            ColonnesChoisies.push_back(*place);
}

TExportationEnColonnes::TInfosChamps* TExportationEnColonnes::Chercher(const std::string& nom) const
{
    // The comparison ignores case, so two names that differ only by case are one column.
    for (const auto& [n, infos] : FColonnes)
        if (ComparerChainesSansCasse(n, nom) == 0)
            return infos.get();
    return nullptr;
}

void TExportationEnColonnes::DeclarerColonne(const std::string& nom, TClasseChampColonne classe, int32_t largeur,
                                             const std::string& titre, const std::string& libelle)
{
    // Declaring a name again changes the column in place: it keeps its rank, and so its place in
    // the default order.
    TInfosChamps* infos = Chercher(nom);
    if (infos == nullptr)
        infos = FColonnes.emplace_back(nom, std::make_unique<TInfosChamps>()).second.get();
    infos->ClasseChamp = classe;
    infos->Largeur = largeur;
    infos->Titre = titre;
    infos->Libelle = libelle;
}

std::string TExportationEnColonnes::NomColonne(int32_t index) const
{
    if (index < 0 || size_t(index) >= FColonnes.size())
        return {};
    return FColonnes[size_t(index)].first;
}

const TExportationEnColonnes::TInfosChamps* TExportationEnColonnes::InfosColonne(const std::string& nom) const
{
    return Chercher(nom);
}

TClasseChampColonne TExportationEnColonnes::ClasseDeColonne(const std::string& nom) const
{
    const TInfosChamps* infos = Chercher(nom);
    return infos == nullptr ? nullptr : infos->ClasseChamp;
}

TClasseChampColonne TExportationEnColonnes::ClasseColonne(int32_t index) const
{
    if (index < 0 || size_t(index) >= FColonnes.size())
        return nullptr;
    // May still be null for a valid index: that column was declared without a field.
    return FColonnes[size_t(index)].second->ClasseChamp;
}

std::string TExportationEnColonnes::LibelleColonne(const std::string& nom) const
{
    const TInfosChamps* infos = Chercher(nom);
    return infos == nullptr ? std::string() : infos->Libelle;
}

std::string TExportationEnColonnes::TitreColonne(const std::string& nom) const
{
    const TInfosChamps* infos = Chercher(nom);
    if (infos == nullptr)
        return {};
    if (!infos->Titre.empty())
        return infos->Titre;
    // Only a to z: an accented letter stays as it is.
    std::string titre = infos->Libelle;
    for (char& c : titre)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return titre;
}

int32_t TExportationEnColonnes::LargeurColonne(const std::string& nom) const
{
    const TInfosChamps* infos = Chercher(nom);
    return infos == nullptr ? 0 : infos->Largeur;
}

void TExportationEnColonnes::FixerLargeurColonne(const std::string& nom, int32_t largeur)
{
    // An unknown name changes nothing, so a width can be set only after its column is declared.
    if (TInfosChamps* infos = Chercher(nom))
        infos->Largeur = largeur;
}

void TExportationEnColonnes::DeclarerColonnes(const TColonneDeclaree* colonnes, size_t nombre)
{
    for (size_t i = 0; i < nombre; ++i) {
        const TColonneDeclaree& c = colonnes[i];
        DeclarerColonne(c.Nom, c.Classe, c.Largeur, c.CleTitre == nullptr ? std::string() : TraduireCle(c.CleTitre),
                        TraduireCle(c.CleLibelle));
    }
}

void TExportationEnColonnes::SignalerLigneRefusee(const std::string& description)
{
    Remarques.push_back(TraduireCleFormat("ExportColonnesLigneRefusee_S", {description}));
}

void TExportationEnColonnes::EcrireTexte(TExport& exportation, std::string_view colonne, std::string valeur)
{
    // The cast also covers a null field: a column without a text field under this name leaves the
    // row as it is.
    if (auto* champ = dynamic_cast<TChampStdString*>(exportation.ChampParNom(colonne)))
        champ->Valeur = std::move(valeur);
}

void TExportationEnColonnes::EcrireEntier(TExport& exportation, std::string_view colonne, int32_t valeur)
{
    if (auto* champ = dynamic_cast<TChampStringInteger*>(exportation.ChampParNom(colonne)))
        champ->Valeur = valeur;
}

void TExportationEnColonnes::EcrireValeur(TExport& exportation, std::string_view colonne, TValeurColonne valeur)
{
    if (valeur.EstEntier)
        EcrireEntier(exportation, colonne, valeur.Entier);
    else
        EcrireTexte(exportation, colonne, std::move(valeur.Texte));
}

void TExportationEnColonnes::FixerNombreAExporter(int32_t nombre)
{
    if (FProgression == nullptr)
        return;
    // A negative count becomes 0 first, as the unsigned cast would turn it into a huge maximum.
    FProgression->FixerValeurMax(static_cast<uint32_t>(std::max(nombre, 0)));
    FNombreAExporter = nombre;
}

int32_t TExportationEnColonnes::Exporter(TSourceExport& cible, IPatience* progression, TProprietes* reglages)
{
    Remarques.clear();
    TExportConfigurationExterne exportation(*this);
    exportation.Declarer();
    TCorrespondanceExport correspondance;
    FProgression = progression;
    FNombreAExporter = 0;
    // The choice is saved and the progress dropped on every path, a failure of the walk too.
    struct Fin {
        // Made after the correspondence, so it is destroyed before it and can still read it.
        TExportationEnColonnes& Export;
        TCorrespondanceExport& Correspondance;
        TProprietes* Reglages;
        ~Fin()
        {
            if (Reglages != nullptr)
                Correspondance.EnregistrerDansProprietes(*Reglages);
            Export.FProgression = nullptr;
        }
    } fin{*this, correspondance, reglages};
    // The fields are added in the order of the choice, which gives the order of the written
    // columns; a name that has no field is skipped.
    for (const std::string& nom : ColonnesChoisies)
        if (TChampImportExport* champ = exportation.ChampParNom(nom))
            correspondance.Ajouter(champ);
    auto* configuration = Interroger<IConfigurationExterne>(&cible);
    if (configuration == nullptr)
        throw EExceptionImportExport(TraduireCle("ExportColonnesCibleInconnue"));
    // Set before the run, because the target asks this object for its titles and widths.
    configuration->FixerExportation(this);
    // Called after the run on both the normal path and the refusal path, once the target has its
    // renamed fields and cut values to tell.
    const auto remarquesDeLaCible = [&] {
        if (const auto* dbase = dynamic_cast<const TSourceExportDBase*>(&cible))
            Remarques.insert(Remarques.end(), dbase->Renommages.begin(), dbase->Renommages.end());
        if (const auto* largeurs = dynamic_cast<const TSourceExportLargeurs*>(&cible)) {
            const std::vector<std::string> coupures = largeurs->Coupures();
            Remarques.insert(Remarques.end(), coupures.begin(), coupures.end());
        }
    };
    try {
        const int32_t n = exportation.Exporter(cible, correspondance);
        remarquesDeLaCible();
        return n;
    } catch (ERapportErreurImportExport& rapport) {
        remarquesDeLaCible();
        // The remarks go before the refusals, and the same report is thrown on, since it was
        // caught by reference.
        rapport.Lignes.insert(rapport.Lignes.begin(), Remarques.begin(), Remarques.end());
        throw;
    }
}

// ---- TExportConfigurationExterne

void TExportConfigurationExterne::DeclarerChamps()
{
    for (int32_t i = 0; i < FExportation.NombreColonnes(); ++i)
        if (TClasseChampColonne classe = FExportation.ClasseColonne(i))
            AjouterChamp(classe(FExportation.NomColonne(i)));
}

bool TExportConfigurationExterne::Suivant()
{
    const bool suivant = FExportation.Suivant(*this);
    if (IPatience* progression = FExportation.FProgression) {
        // Rows the walk left out never advanced the bar, so the end sets it to the announced
        // count.
        if (suivant)
            progression->Avancer(1);
        else
            progression->FixerValeur(static_cast<uint32_t>(std::max(FExportation.FNombreAExporter, 0)));
    }
    return suivant;
}
