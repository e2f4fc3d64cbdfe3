/*
 * Drives the reading of SCONET XML files from tables of descriptions rather than from code written
 * for each record. A description lists the fields, indexes, nested elements and parent link of a
 * record; the base class declares them to the reader, converts each text by its field's rule, and
 * links the record to its parent at its start. At its end, an address record may write its number
 * back into the records that quote its identifier. Field numbers are positions in the
 * description's list, so the order of that list is shared by the reader, the stored fields, the
 * indexes and the published properties.
 */
#include "exchange/sts/sconet/ArticleDbSconet.h"

#include "datafile/articles/TableDeTransitoires.h"
#include "exchange/sts/ArticlesSTS.h"
#include "framework/files/Disque.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/containers/ScalairesTableaux.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <iterator>
#include <utility>

namespace {

// The type each field type publishes, among those the exchange articles share, in the order of the field types.
constexpr TTypeChampSTS TypesChampsPublies[] = {TTypeChampSTS::Texte, TTypeChampSTS::Date, TTypeChampSTS::Cardinal,
                                                TTypeChampSTS::Reel, TTypeChampSTS::Booleen};
// Proprietes indexes the table directly with the field type, so it needs one entry for each value
// up to Booleen. The build stops if the two fall out of step.
static_assert(std::size(TypesChampsPublies) == size_t(TTypeChampSconet::Booleen) + 1);

bool EstBlancSconet(char c)
{
    // isspace is undefined for negative values, and the bytes of accented letters can be negative
    // as plain char, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string RogneDroiteSconet(const std::string& texte)
{
    // `fin` stops at 0, so a text made only of blanks gives an empty string.
    size_t fin = texte.size();
    while (fin > 0 && EstBlancSconet(texte[fin - 1]))
        --fin;
    return texte.substr(0, fin);
}

std::string RogneSconet(const std::string& texte)
{
    // Skips the leading blanks and leaves the end to RogneDroiteSconet: "  12 A " gives "12 A",
    // with the inner blank kept.
    size_t debut = 0;
    while (debut < texte.size() && EstBlancSconet(texte[debut]))
        ++debut;
    return RogneDroiteSconet(texte.substr(debut));
}

// The text a rule compares and stores: the trimming rules trim, the others keep it.
std::string TexteDeRegle(TRegleSconet regle, const std::string& texte)
{
    switch (regle) {
    case TRegleSconet::Rogne:
    case TRegleSconet::ReferenceRognee:
        return RogneSconet(texte);
    case TRegleSconet::RogneDroite:
    case TRegleSconet::ReferenceRogneeDroiteErreur:
        return RogneDroiteSconet(texte);
    default:
        return texte;
    }
}

// The number of the index of a description whose first key field is that field (the key index, or the
// address-identifier index), 0 without one.
int32_t IndexSurChamp(const TDescriptionSconet& d, const std::vector<int32_t>& numeros, int32_t champ)
{
    // `numeros` runs parallel to d.Index, as DeclarerIndexDecrits fills it. The double bound
    // covers a list that is still empty or shorter, and the first matching index wins.
    for (size_t i = 0; i < d.Index.size() && i < numeros.size(); ++i)
        if (!d.Index[i].Champs.empty() && d.Index[i].Champs[0] == champ)
            return numeros[i];
    return 0;
}

void DeclarerImbrications(TDbXMLReader& lecteur, const std::vector<TImbricationSconet>& imbrications)
{
    for (const TImbricationSconet& i : imbrications)
        lecteur.AjouterAssociation(i.Nom, i.Nature, i.Classe());
}

const std::vector<int32_t>& AucunIndexSconet()
{
    // A static, so the reference handed out stays valid after the return.
    static const std::vector<int32_t> aucun;
    return aucun;
}

} // namespace

// ---- Shared descriptions ------------------------------------------------------------------------

std::vector<TChampSconet> sconet::SuiteDeChampsSconet(std::initializer_list<std::vector<TChampSconet>> groupes)
{
    // The groups are joined in the order given, which fixes the field numbers: two groups of 3 and
    // 2 fields give numbers 0 to 2, then 3 and 4.
    std::vector<TChampSconet> champs;
    for (const std::vector<TChampSconet>& g : groupes)
        champs.insert(champs.end(), g.begin(), g.end());
    return champs;
}

TDescriptionSconet sconet::DescriptionParCodeSconet(const char* element, std::vector<TChampSconet> champs,
                                                    const char* index, std::vector<TImbricationSconet> imbrications)
{
    // The index is keyed on field 0, so the code must be the first field of `champs`.
    return {element, std::move(imbrications), std::move(champs), {{index, {0}}}, 0};
}

TDescriptionSconet sconet::ListeDeCodesSconet(const char* element, TChampSconet code, const char* index,
                                              std::vector<TChampSconet> suite)
{
    // The code is field 0, the short label 1 and the long label 2; the fields of `suite` start at
    // 3. A description that refers to them by number depends on this order.
    return DescriptionParCodeSconet(
        element,
        SuiteDeChampsSconet({{code, ChTexte("LIBELLE_COURT", "LibelleCourt"), ChTexte("LIBELLE_LONG", "LibelleLong")},
                             std::move(suite)}),
        index);
}

// ---- Description-driven operations ---------------------------------------------------------------

void TArticleDbSconetDecrit::DeclarerElements(TDbXMLReader& lecteur)
{
    const TDescriptionSconet& d = DescriptionSconet();
    // An empty element name declares nothing, not even the nested elements. The parameters record
    // is in this case: TFichierXMLSconet declares its element itself.
    if (d.Element[0] == '\0')
        return;
    lecteur.AjouterAssociation(d.Element, neArticle);
    DeclarerImbrications(lecteur, d.Imbrications);
}

void TArticleDbSconetDecrit::DeclarerChamps(TDbXMLReader& lecteur)
{
    const TDescriptionSconet& d = DescriptionSconet();
    // The count is given before the names. Each tag is declared under its position in the list,
    // the same number Convertir uses to find the field's rule.
    lecteur.FixerNombreChamps(static_cast<int32_t>(d.Champs.size()));
    for (size_t i = 0; i < d.Champs.size(); ++i)
        lecteur.FixerNomChamp(static_cast<int32_t>(i), d.Champs[i].Balise);
}

TErreurStatut* TArticleDbSconetDecrit::Convertir(int32_t numero, const std::string& texte)
{
    const TDescriptionSconet& d = DescriptionSconet();
    // The negative test comes before the cast, which would turn -1 into a huge index. A field
    // without a reading rule is treated as unknown too, such as field 0 of the parameters, which
    // is filled by FixerRacine.
    if (numero < 0 || static_cast<size_t>(numero) >= d.Champs.size() ||
        d.Champs[static_cast<size_t>(numero)].Regle == TRegleSconet::Aucune)
        return ChampInconnu();
    const TChampSconet& c = d.Champs[static_cast<size_t>(numero)];
    try {
        // The text, date and decimal rules store their value and return at once. The rules left
        // over are references, and go on to the lookup below the switch.
        switch (c.Regle) {
        case TRegleSconet::Texte:
        case TRegleSconet::Rogne:
        case TRegleSconet::RogneDroite:
            SetString(numero, TexteDeRegle(c.Regle, texte));
            return nullptr;
        case TRegleSconet::Date:
            SetTDateTime(numero, TConversionBaseDbXML::ChaineEnDate(texte));
            return nullptr;
        case TRegleSconet::Decimal:
            SetDouble(numero, TConversionBaseDbXML::ChaineEnReel(texte));
            return nullptr;
        default:
            break;
        }
        // A reference by code: 0 and the message when the code is not found.
        TErreurStatut* erreur = nullptr;
        // Two of the reference rules ask for the blocking form of the lookup; the others pass
        // false.
        const bool bloquant =
            c.Regle == TRegleSconet::ReferenceErreur || c.Regle == TRegleSconet::ReferenceRogneeDroiteErreur;
        // The text is trimmed by its rule before the search, so a code padded with blanks can
        // match the stored one. Without a database the reference is 0 and no error is raised.
        const uint32_t n = Base != nullptr ? TConversionBaseDbXML::NumeroArticle(TexteDeRegle(c.Regle, texte),
                                                                                 c.Cible(), erreur, *Base, bloquant)
                                           : 0;
        // Written even when the lookup failed, so the field holds the lookup's result rather than
        // an earlier reference.
        SetCardinal(numero, n);
        return erreur;
    } catch (const std::exception& e) {
        // Outside bytes never stop the reading: the field keeps its value and the user is told.
        return new TErreurStatut(Format("%s\xc2\xa0: la valeur \xc2\xab\xc2\xa0%s\xc2\xa0\xc2\xbb du champ %s "
                                        "n'a pas pu être lue (%s).",
                                        {ClassName(), texte, std::string(c.Balise), TexteException(e)}),
                                 StatutDbXML::AvertissementAffiche);
    }
}

std::string TArticleDbSconetDecrit::LireCle()
{
    const TDescriptionSconet& d = DescriptionSconet();
    // A negative key field means the record has no key, and the text is then empty.
    return d.ChampCle >= 0 ? GetString(d.ChampCle) : std::string();
}

void TArticleDbSconetDecrit::EcrireCle(const std::string& texte, int32_t& index)
{
    const TDescriptionSconet& d = DescriptionSconet();
    index = 0;
    if (d.ChampCle < 0)
        return;
    // The key goes through the same rule as in Convertir, so a search compares like with like:
    // under RogneDroite, "AB  " is searched as "AB".
    SetString(d.ChampCle, TexteDeRegle(d.Champs[static_cast<size_t>(d.ChampCle)].Regle, texte));
    // Gives the caller the index to search with. It stays 0 when the record has no key field or no
    // index starts with it.
    index = IndexSurChamp(d, NumerosIndex(), d.ChampCle);
}

TErreurStatut* TArticleDbSconetDecrit::ErreurLienParent() const
{
    return new TErreurStatut(Format("%s - Impossible de lier au parent", {ClassName()}), StatutDbXML::ErreurTracee);
}

TErreurStatut* TArticleDbSconetDecrit::DebutArticle()
{
    const TDescriptionSconet& d = DescriptionSconet();
    // The link is made at the start of the record, from its parent. A description with neither
    // kind of link passes through without error.
    switch (d.Lien) {
    case TLienSconet::Copie:
        return LierParCopie(d);
    case TLienSconet::IdentifiantEleve:
        return LierParEleve(d);
    default:
        return nullptr;
    }
}

TErreurStatut* TArticleDbSconetDecrit::LierParCopie(const TDescriptionSconet& d)
{
    // Without a parent there is no number to copy, so the link field is left as it was and the
    // error is returned.
    if (Parent == nullptr)
        return ErreurLienParent();
    SetCardinal(d.ChampLien, static_cast<uint32_t>(Parent->Numero()));
    // A negative field number means the description has no such flag. Otherwise the flag records
    // whether the parent's class is ClasseLiee or derives from it, which tells apart the kinds of
    // parent one record type can hang under.
    if (d.ChampEstDeClasse >= 0)
        SetBooleen(d.ChampEstDeClasse, Parent->Classe() != nullptr && Parent->Classe()->InheritsFrom(d.ClasseLiee()));
    return nullptr;
}

TErreurStatut* TArticleDbSconetDecrit::LierParEleve(const TDescriptionSconet& d)
{
    // The link goes through an identifier here, not the parent's own number: the parent's field 0
    // is read from its table, then looked up among the records of ClasseLiee. The number found
    // there is what gets stored.
    uint32_t numero = 0;
    bool lie = false;
    if (Parent != nullptr && Base != nullptr) {
        TTableDbXML* tableParent = TableDe(Parent->Classe());
        TArticle* parent = tableParent != nullptr ? tableParent->Article(Parent->Numero()) : nullptr;
        if (parent != nullptr) {
            TErreurStatut* erreur = nullptr;
            numero = TConversionBaseDbXML::NumeroArticle(parent->GetString(0), d.ClasseLiee(), erreur, *Base, false);
            // Both conditions are needed: a lookup can give 0, which stands for no record, without
            // raising an error.
            lie = erreur == nullptr && numero != 0;
            // The lookup's own error is reported and deleted here, because the method returns a
            // different one: the failure to link to the parent.
            if (erreur != nullptr) {
                Base->Signaler(erreur);
                delete erreur;
            }
        }
    }
    if (!lie)
        return ErreurLienParent();
    SetCardinal(d.ChampLien, numero);
    return nullptr;
}

TErreurStatut* TArticleDbSconetDecrit::FinArticle()
{
    const TDescriptionSconet& d = DescriptionSconet();
    // Only descriptions that name a target class have an address to hand back; for the others the
    // end of the record does nothing.
    return d.RetourAdresse.Cible != nullptr ? RetournerAdresse(d) : nullptr;
}

TErreurStatut* TArticleDbSconetDecrit::RetournerAdresse(const TDescriptionSconet& d)
{
    const TRetourAdresseSconet& r = d.RetourAdresse;
    TTableDbXML* cible = TableDe(r.Cible());
    // Field 0 is this address's identifier. An empty one stops the work here: it would otherwise
    // match the target records that have no identifier and give them all this address.
    const std::string identifiant = GetString(0);
    if (cible == nullptr || identifiant.empty() || Base == nullptr)
        return nullptr;
    // The reading keeps every index waiting; this one is searched at once.
    cible->FixerEtatIndex(EI_Valide);
    auto* cherche = dynamic_cast<TArticleDbSconetDecrit*>(TArticle::ObtenirArticle(r.Cible(), nullptr, PositionAucune));
    if (cherche == nullptr)
        return nullptr;
    // The index must start with the identifier, so that records sharing it follow one another and
    // Suivant can walk through them.
    const int32_t k = IndexSurChamp(cherche->DescriptionSconet(), cherche->NumerosIndex(), r.ChampIdentifiant);
    const uint32_t adresse = static_cast<uint32_t>(Numero());
    // The record found will replace these contents, which is why the loop compares with the local
    // `identifiant` and not with this field.
    cherche->SetString(r.ChampIdentifiant, identifiant);
    // Code 0 means a record was found. Without a usable index the code is set to 2, so the loop is
    // not entered.
    int32_t code = k > 0 ? cherche->Chercher(*cible, k) : 2;
    // The index ignores case; only the identifiers equal letter for letter take the address.
    while (code == 0 && ComparerChainesSansCasse(cherche->GetString(r.ChampIdentifiant), identifiant) == 0) {
        // Searching "a1" among "a1", "A1", "a1" and "b2" visits the first three, writes to the
        // first and third, and stops at "b2". The case-blind test above keeps the walk going past
        // "A1".
        if (cherche->GetString(r.ChampIdentifiant) == identifiant) {
            cherche->SetCardinal(r.ChampNumero, adresse);
            // A record that cannot be written is reported and the walk goes on, so the other
            // records still get the address.
            if (TErreur* erreur = cherche->Modifier()) {
                TErreurStatut* e = TErreurStatut::DepuisErreurBaseDeDonnees(erreur, StatutDbXML::AvertissementAffiche);
                Base->Signaler(e);
                delete e;
            }
        }
        code = cherche->Suivant(k);
    }
    // The search record was obtained for this call alone and is handed back once the walk is over.
    cherche->Rendre();
    // Write errors have already gone through Signaler, so the end of the record is not turned into
    // a failure.
    return nullptr;
}

void TArticleDbSconetDecrit::DeclarerIndexDecrits(TTable& table, const TDescriptionSconet& description,
                                                  std::vector<int32_t>& numeros)
{
    // Emptied first, so declaring again does not pile up numbers. The new ones are added in the
    // order of description.Index, on which IndexSurChamp relies to pair them.
    numeros.clear();
    for (const TIndexSconet& i : description.Index) {
        std::vector<TDefinitionCleIndex> cle;
        // The key parts keep the order of the description, so the first field listed is the one
        // IndexSurChamp looks for.
        for (int32_t champ : i.Champs)
            cle.push_back({static_cast<uint32_t>(champ), false, 0});
        numeros.push_back(table.CreerIndexDefinitions(i.Nom, cle, ruiSansRegle));
    }
}

std::vector<TInfoPropriete> TArticleDbSconetDecrit::Proprietes(const TDescriptionSconet& description)
{
    std::vector<TInfoPropriete> proprietes;
    for (size_t n = 0; n < description.Champs.size(); ++n) {
        const TChampSconet& c = description.Champs[n];
        // Property n publishes field n, which ties the published list to the order of the
        // description.
        const auto i = static_cast<int32_t>(n);
        proprietes.push_back(ProprieteChampEchange(c.Propriete, i, TypesChampsPublies[size_t(c.Type)], "Cardinal"));
    }
    return proprietes;
}

// ---- The parameters record -----------------------------------------------------------------------

const TDescriptionSconet& TArticleDbSconetBEEParametres::Decrite()
{
    // Built once, on the first call, and shared afterwards. Field 0 has no tag and no reading rule
    // because it holds the name of the file's root, given through FixerRacine; the other four are
    // read from their elements.
    static const TDescriptionSconet d{
        "",
        {},
        {
            {"", "NoeudRacineParam", TTypeChampSconet::Texte, TRegleSconet::Aucune},
            {"UAJ", "ParametresUAJ", TTypeChampSconet::Texte, TRegleSconet::Texte},
            {"ANNEE_SCOLAIRE", "ParametresAnneeScolaire", TTypeChampSconet::Date, TRegleSconet::Date},
            {"DATE_EXPORT", "ParametresDateExport", TTypeChampSconet::Date, TRegleSconet::Date},
            {"HORODATAGE", "ParametresHorodatage", TTypeChampSconet::Date, TRegleSconet::Date},
        },
    };
    return d;
}

void TArticleDbSconetBEEParametres::FixerRacine(const std::string& racine)
{
    // Field 0 is NoeudRacineParam in the description above; moving that entry would break this
    // call.
    SetString(0, racine);
}

const std::vector<int32_t>& TArticleDbSconetBEEParametres::NumerosIndex() const
{
    // The description lists no index, so the shared empty list is enough.
    return AucunIndexSconet();
}

// ---- Files ---------------------------------------------------------------------------------------

std::string TFichierXMLSconet::Dossier() const
{
    // The displayed path wins when there is one: with "/data/export.zip" displayed and
    // "/tmp/x/sconet.xml" read, the folder is "/data". A bare file name gives an empty text.
    return std::filesystem::path(CheminAffiche.empty() ? NomFichier : CheminAffiche).parent_path().string();
}

TFichierXMLSconet::TFichierXMLSconet(const TDescriptionFichierSconet& description)
    : ControleEtablissement(description.ControleEtablissement),
      AdressesObligatoires(description.AdressesObligatoires),
      FTables(description.Tables)
{
    // DeclarerElements reads Racine, so it must be set before the reader asks for the elements.
    Racine = description.Racine;
    NomSchema = description.Schema;
}

void TFichierXMLSconet::DeclarerElements(TDbXMLReader& lecteur)
{
    lecteur.AjouterAssociation(Racine, neRacine);
    lecteur.AjouterAssociation("DONNEES", neGroupe);
    // The parameters element is the same for every file described this way, so it is declared here
    // with its class. Only the tables vary, and they come from the file's description.
    lecteur.AjouterAssociation("PARAMETRES", neTableArticle, ClassOf<TArticleDbSconetBEEParametres>());
    DeclarerImbrications(lecteur, FTables);
}

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticleDbSconet()
{
    VOK_UNITE_INSCRITE();
    // Registers the parameters record alone, the one record type defined here.
    InscrireArticlesSconet<TArticleDbSconetBEEParametres>();
}
