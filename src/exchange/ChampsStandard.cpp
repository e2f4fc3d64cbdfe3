/*
 * Converts the texts of an import into typed field values and the values back into export text.
 * Each Importer follows the same path: it treats an empty text, parses, checks length, bounds or
 * list membership, then stores the value. The corriger flag decides what happens to most bad
 * input: false throws an exception that describes the problem, true cuts the value, rounds it or
 * takes the default. Texts are measured in UTF-8 characters, and durations are held as fractions
 * of a day.
 */
#include "exchange/ChampsStandard.h"

#include <charconv>
#include <cmath>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/time/OutilDuree.h"

template class _TEMPLATE_ASSOC<std::string, double>;

namespace {

bool MemeTexte(std::string_view a, std::string_view b)
{
    return ComparerChainesSansCasse(std::string(a), std::string(b)) == 0;
}

// Longer than n characters, a character being a whole UTF-8 sequence.
bool PlusLongQue(std::string_view texte, size_t n)
{
    // Compares byte sizes after cutting to n characters. \"été\" has 3 characters in 5 bytes: with
    // n = 3 nothing is cut and the answer is false, with n = 2 only 3 bytes remain and it is true.
    return PremiersCaracteres(texte, n).size() < texte.size();
}

bool Blanc(unsigned char c)
{
    // Control characters such as tabs and line ends count as blanks too. The unsigned parameter
    // keeps the bytes of accented UTF-8 letters, 128 and above, from passing as negative values
    // and being trimmed.
    return c <= ' ';
}

// Parts between separators; a part that begins with a double quote runs to its closing quote, two double
// quotes inside standing for one.
std::vector<std::string> DecouperParties(std::string_view texte, char separateur)
{
    // With ';' as separator, \"a;b\";c written with those quotes gives the two parts a;b and c. An
    // empty text gives one empty part, and a text that ends with a separator gives a last empty
    // part.
    std::vector<std::string> parties;
    size_t i = 0;
    const size_t n = texte.size();
    for (;;) {
        std::string partie;
        if (i < n && texte[i] == '"')
            partie = LireValeurCitee(texte, i);
        // Also runs after a quoted part, so characters between the closing quote and the separator
        // are appended to it.
        while (i < n && texte[i] != separateur)
            partie += texte[i++];
        parties.push_back(std::move(partie));
        if (i >= n)
            return parties;
        ++i;
    }
}

std::string MessageVideObligatoire(const TChampImportExport& champ)
{
    return Format("Le champ obligatoire \"%s\" est vide", {champ.Libelle});
}

std::string MessageVideRemplace(const TChampImportExport& champ)
{
    return Format("Le champ %s est vide et sera remplacé par la valeur par défaut", {champ.Libelle});
}

// The empty text of a value that is no text (integer, date, duration): true when the default was taken.
bool TraiterTexteVide(const TChampImportExport& champ, bool corriger)
{
    // A field that is effectively mandatory refuses an empty text even when correction is allowed,
    // so this test comes first.
    if (champ.EstObligatoireEffectif())
        throw EExceptionImportExportChaineObligatoireVide(MessageVideObligatoire(champ));
    // Reached by a field marked mandatory whose obligation is not in effect. Without correction it
    // reports the replacement by the default; a field that is not mandatory takes its default
    // silently.
    if (!corriger && champ.Obligatoire)
        throw EExceptionImportExportChaineVide(MessageVideRemplace(champ));
    return true;
}

// A field of such a value reading an empty text takes its default (see TraiterTexteVide); false for a text.
template <class C>
bool ImporterVide(C& champ, std::string_view texte, bool corriger)
{
    if (!texte.empty())
        return false;
    // This may throw, in which case the field keeps its former value, as the default is assigned
    // only afterwards.
    TraiterTexteVide(champ, corriger);
    champ.Valeur = champ.ValeurParDefaut;
    return true;
}

std::string CaractereHeure()
{
    // Takes one whole character, which may be several bytes long. LireDuree therefore advances by
    // the size of this text rather than by one.
    return SeparateurHeure.empty() ? std::string("h") : PremiersCaracteres(SeparateurHeure, 1);
}

std::string CaractereCentiemes()
{
    return std::string(1, SeparateurDecimalHoraire);
}

} // namespace

// ---- anomalies

EExceptionImportExportEnumere::EExceptionImportExportEnumere(const std::vector<std::string>& valeurs)
    : EExceptionImportStatut(3, {})
{
    std::string liste;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        liste += valeurs[i];
        if (i + 1 == valeurs.size()) {
            liste += ".";
            break;
        }
        liste += ", ";
        // Breaks the line after the 11th value, then after every 10th: the 21st, the 31st and so
        // on. The last value ends with a full stop and gets no break.
        if (i + 1 >= 11 && (i + 1 - 11) % 10 == 0)
            liste += SautDeLigneEchange;
    }
    Message = Format("La valeur doit appartenir à la liste de valeurs suivantes : %s %s", {SautDeLigneEchange, liste});
}

EExceptionImportExportDureeIncorrecte::EExceptionImportExportDureeIncorrecte(std::string_view texte)
    : EExceptionImportStatut(3, Format("La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour "
                                       "75 minutes ou 1%s25 pour 75 minutes.",
                                       {texte, SautDeLigneEchange, CaractereHeure(), CaractereCentiemes()}))
{
}

EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(const std::string& minimum,
                                                                   const std::string& maximum)
    : EExceptionImportStatut(3, {})
{
    std::string detail;
    // An empty text stands for a bound that is not set, so the message names only the limits that
    // apply.
    if (!minimum.empty() && !maximum.empty())
        detail = Format("Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.", {minimum, maximum});
    else if (!minimum.empty())
        detail = Format("Elle doit être supérieure ou égale à %s.", {minimum});
    else
        detail = Format("Elle doit être inférieure ou égale à %s.", {maximum});
    Message = "La valeur est hors bornes." + std::string(SautDeLigneEchange) + detail;
}

// ---- text

void TChampStdString::ControlerVide(bool corriger)
{
    if (VideAutorise || !Valeur.empty())
        return;
    if (EstObligatoireEffectif())
        throw EExceptionImportExportChaineObligatoireVide(MessageVideObligatoire(*this));
    if (Obligatoire)
        return; // a mandatory member of a set that is itself optional keeps its empty value
    // Correction needs a default to put in place of the empty value. Without one, the exception is
    // thrown even when corriger is true.
    if (corriger && !ValeurParDefaut.empty())
        Valeur = ValeurParDefaut;
    else
        throw EExceptionImportExportChaineVide(MessageVideRemplace(*this));
}

void TChampStdString::Importer(std::string_view texte, bool corriger)
{
    Valeur = std::string(texte);
    // The empty check comes before the length check, so a default put in here is also held to the
    // maximum length.
    ControlerVide(corriger);
    // The length is measured with the border blanks included, since trimming comes later. With a
    // maximum of 3 and correction, \" abcd\" is cut to \" ab\" and then trimmed to \"ab\".
    if (LongueurMax > 0 && PlusLongQue(Valeur, size_t(LongueurMax))) {
        if (!corriger)
            throw EExceptionImportExportChaineTropLongue(
                Format("La valeur \"%s\" est trop longue (%d caractères maximum)", {Valeur, LongueurMax}), LongueurMax);
        Valeur = PremiersCaracteres(Valeur, size_t(LongueurMax));
    }
    if (SupprimerEspaces && SansBlancsDeBord(Valeur).size() != Valeur.size()) {
        if (!corriger)
            throw EExceptionImportExportTrim("Les espaces présents au début ou à la fin de la valeur seront supprimés.");
        // SansBlancsDeBord returns a view into Valeur itself, so a separate string is built before
        // the assignment overwrites the characters it points to.
        Valeur = std::string(SansBlancsDeBord(Valeur));
    }
}

void TChampStdString::Vider()
{
    // For these fields, empty means equal to the default, and EstVide compares with it without
    // regard to case.
    Valeur = ValeurParDefaut;
}

bool TChampStdString::EstVide() const
{
    return MemeTexte(Valeur, ValeurParDefaut);
}

std::string TChampStdString::Exporter() const
{
    // An empty value can be exported only when the field allows it, which keeps the export in line
    // with the check made at import.
    if (Valeur.empty() && !VideAutorise)
        throw EExceptionImportExport(Format("Export : chaine vide pour champ %s", {Nom}));
    return Valeur;
}

// ---- enumerated text and boolean

bool TChampEnumString::Accepte(std::string_view texte) const
{
    for (const auto& [valeur, numero] : Valeurs)
        if (MemeTexte(valeur, texte))
            return true;
    return false;
}

int32_t TChampEnumString::ValeurAssociee(std::string_view texte) const
{
    for (const auto& [valeur, numero] : Valeurs)
        if (MemeTexte(valeur, texte))
            return numero;
    // Zero is also a number that a listed text may carry, so callers use Accepte when they must
    // tell an unknown text from a listed one.
    return 0;
}

void TChampEnumString::Importer(std::string_view texte, bool corriger)
{
    Valeur = std::string(SansBlancsDeBord(texte));
    ControlerVide(corriger);
    // The accepted text is kept as it was typed, apart from its border blanks. Since the
    // comparison ignores case, \"oui\" stays \"oui\" even if the list holds \"OUI\".
    if (Accepte(Valeur))
        return;
    if (!corriger) {
        std::vector<std::string> textes;
        for (const auto& valeur : Valeurs)
            textes.push_back(valeur.first);
        throw EExceptionImportExportEnumere(textes);
    }
    Valeur = ValeurParDefaut;
}

TChampStringBoolean::TChampStringBoolean(std::string nom, std::string libelle, std::string titre, bool obligatoire)
    : TChampEnumString(std::move(nom), std::move(libelle), std::move(titre), obligatoire)
{
    // The texts alternate between true and false, and the number of values already stored gives
    // the meaning: \"1\" is added at size 0 and gets 1, \"0\" at size 1 gets 0, \"OUI\" at size 2
    // gets 1. An insertion must keep this alternation.
    for (const char* vrai : {"1", "0", "OUI", "NON", "O", "N", "VRAI", "FAUX", "V", "F"})
        AjouterValeur(vrai, Valeurs.size() % 2 == 0 ? 1 : 0);
}

void TChampStringBoolean::Importer(std::string_view texte, bool corriger)
{
    TChampEnumString::Importer(texte, corriger);
    // The base import may have put in a default that is not in the list. The boolean then keeps
    // its previous value instead of becoming false.
    if (Accepte(Valeur))
        Booleen = ValeurAssociee(Valeur) != 0;
}

void TChampStringBoolean::Vider()
{
    Booleen = ValeurAssociee(ValeurParDefaut) != 0;
}

bool TChampStringBoolean::EstVide() const
{
    // If the default is not a listed text, it has no boolean to compare with and the field does
    // not count as empty.
    return Accepte(ValeurParDefaut) && Booleen == (ValeurAssociee(ValeurParDefaut) != 0);
}

// ---- multi-part text and list

void TChampStdStringMulti::Configurer(char separateur, std::vector<std::string> noms, std::vector<int32_t> longueurs)
{
    // Names and lengths are matched by index. The number of names fixes the number of sub-fields,
    // and a missing length means no limit.
    Separateur = separateur;
    NomsSousChamps = std::move(noms);
    LongueursSousChamps = std::move(longueurs);
}

std::string TChampStdStringMulti::SousValeur(int32_t index) const
{
    // An index outside the values read gives an empty text, which is also the answer before any
    // import and after Vider.
    if (index < 0 || size_t(index) >= SousValeurs.size())
        return {};
    return SousValeurs[size_t(index)];
}

void TChampStdStringMulti::Vider()
{
    TChampStdString::Vider();
    SousValeurs.clear();
}

void TChampStdStringMulti::Importer(std::string_view texte, bool corriger)
{
    // This import does not go through the one of TChampStdString, so LongueurMax and
    // SupprimerEspaces are not applied here. The limits are those of the sub-fields.
    Valeur = std::string(texte);
    ControlerVide(corriger);
    const std::vector<std::string> parties = DecouperParties(Valeur, Separateur);
    const size_t n = NomsSousChamps.size();
    // Sub-fields without a matching part stay empty. With two names and ';' as separator, a;b;c
    // gives \"a\" and \"b;c\", while a alone gives \"a\" and an empty text.
    SousValeurs.assign(n, std::string());
    for (size_t i = 0; i < n && i < parties.size(); ++i) {
        SousValeurs[i] = parties[i];
        // The last sub-field takes what remains, the separators kept between the parts.
        if (i + 1 == n)
            for (size_t j = i + 1; j < parties.size(); ++j)
                SousValeurs[i] += Separateur + parties[j];
    }
    std::string messages;
    for (size_t i = 0; i < n; ++i) {
        const int32_t maximum = i < LongueursSousChamps.size() ? LongueursSousChamps[i] : 0;
        if (maximum <= 0 || !PlusLongQue(SousValeurs[i], size_t(maximum)))
            continue;
        if (corriger) {
            SousValeurs[i] = PremiersCaracteres(SousValeurs[i], size_t(maximum));
        } else {
            // A sub-field that is too long is emptied and its message collected, so that all the
            // errors are reported in one exception. The sub-fields within their limits keep their
            // values.
            SousValeurs[i].clear();
            messages += Format("Le champ %s est trop long (%d caractères maximum)", {NomsSousChamps[i], maximum});
            messages += SautDeLigneEchange;
        }
    }
    if (messages.empty())
        return;
    // The messages are completed with a description of every sub-field and its maximum, where 0
    // stands for no limit.
    messages += Format("Infos : Ce champ est un champ composé des sous-champs séparés par \"%s\"",
                       {std::string(1, Separateur)});
    messages += SautDeLigneEchange;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            messages += SautDeLigneEchange;
        const int32_t maximum = i < LongueursSousChamps.size() ? LongueursSousChamps[i] : 0;
        messages += Format("Sous-champ %s (%d caractères maximum)", {NomsSousChamps[i], maximum});
    }
    throw EExceptionImportExportChampsMultiples(messages);
}

void TChampStringListe::Vider()
{
    TChampStdString::Vider();
    Elements.clear();
}

void TChampStringListe::Importer(std::string_view texte, bool corriger)
{
    // The base import checks the whole text first: LongueurMax applies to the complete list,
    // LongueurMaxElement to each part after the split.
    TChampStdString::Importer(texte, corriger);
    Elements = DecouperParties(Valeur, Separateur);
    std::string messages;
    // A negative maximum turns the check off. Zero does not: it makes every non-empty element too
    // long.
    if (LongueurMaxElement >= 0)
        for (std::string& element : Elements) {
            if (!PlusLongQue(element, size_t(LongueurMaxElement)))
                continue;
            if (corriger) {
                element = PremiersCaracteres(element, size_t(LongueurMaxElement));
                continue;
            }
            if (!messages.empty())
                messages += SautDeLigneEchange;
            messages += Format("La valeur \"%s\" est trop longue (%d caractères maximum)", {element, LongueurMaxElement});
        }
    // Empty elements are dropped after the cutting, so a;;b gives two elements. This is done
    // before the throw, so the list is in its final state even when an error is reported.
    std::erase_if(Elements, [](const std::string& element) { return element.empty(); });
    if (!messages.empty())
        throw EExceptionImportStatut(1, messages);
}

// ---- integer and date

void TChampStringInteger::Importer(std::string_view texte, bool corriger)
{
    if (ImporterVide(*this, texte, corriger))
        return;
    int32_t lu = 0;
    // A text that is no integer is refused even with correction. Only a value out of bounds is
    // replaced by the default.
    if (!TryStrToInt(texte, lu))
        throw EExceptionImportExportFormatEntier(Format("La valeur \"%s\" n'est pas un nombre entier valide.", {texte}));
    // The extreme values of the type mean that no bound is set, and such a bound is left out of
    // the message.
    const bool avecMin = Min != std::numeric_limits<int32_t>::min();
    const bool avecMax = Max != std::numeric_limits<int32_t>::max();
    if ((avecMin && lu < Min) || (avecMax && lu > Max)) {
        if (!corriger)
            throw EExceptionImportExportHorsBornes(avecMin ? std::to_string(Min) : std::string(),
                                                   avecMax ? std::to_string(Max) : std::string());
        Valeur = ValeurParDefaut;
        return;
    }
    Valeur = lu;
}

void TChampStringDate::Importer(std::string_view texte, bool corriger)
{
    const std::string_view t = SansBlancsDeBord(texte);
    if (ImporterVide(*this, t, corriger))
        return;
    double lu = 0;
    // Unlike an integer, an unreadable date is replaced by the default when correction is allowed.
    if (!TryStrToDate(t, lu)) {
        if (!corriger)
            throw EExceptionImportExportFormatDate(
                Format("Le format de date est incorrect.%sExemple correct : %s", {SautDeLigneEchange, DateToStr(Today())}));
        Valeur = ValeurParDefaut;
        return;
    }
    // The value -1 means that the bound is not set.
    const bool avecMin = Min != -1;
    const bool avecMax = Max != -1;
    if ((avecMin && lu < Min) || (avecMax && lu > Max)) {
        if (!corriger)
            throw EExceptionImportExportHorsBornes(avecMin ? DateToStr(Min) : std::string(),
                                                   avecMax ? DateToStr(Max) : std::string());
        Valeur = ValeurParDefaut;
        return;
    }
    Valeur = lu;
}

std::string TChampStringDate::Exporter() const
{
    return DateToStr(Valeur);
}

// ---- duration

std::string_view SansBlancsDeBord(std::string_view texte)
{
    // Only the view shrinks: the result points into the caller's text and must not outlive it. A
    // text made only of blanks gives an empty view.
    while (!texte.empty() && Blanc(static_cast<unsigned char>(texte.front())))
        texte.remove_prefix(1);
    while (!texte.empty() && Blanc(static_cast<unsigned char>(texte.back())))
        texte.remove_suffix(1);
    return texte;
}

std::string DureeEchangeEnTexte(TypeDuree duree)
{
    // Writes the hour character that LireDuree looks for first, so the separator of an exported
    // duration is recognised when it is read back.
    const TFormateurDureeEnHeuresEtMinutes formateur(CaractereHeure(), "", FormatSettings().ThousandSeparator);
    return formateur.DureeEnChaine(duree);
}

std::string TChampStringDuree::Exporter() const
{
    return DureeEchangeEnTexte(Valeur);
}

void TChampStringDuree::AjouterDureeNommee(std::string_view texte, TypeDuree duree)
{
    // Names are cut to 255 bytes, and Importer cuts the text it looks up in the same way, so a
    // longer name still finds its entry.
    FDureesNommees.Affecter(std::string(texte.substr(0, 255)), duree.Valeur);
}

TypeDuree TChampStringDuree::LireDuree(std::string_view texte, bool corriger) const
{
    // The sign is taken off first and applied to the final result, so \"-1h15\" means minus 75
    // minutes and not minus one hour plus 15 minutes.
    double signe = 1;
    if (!texte.empty() && (texte.front() == '+' || texte.front() == '-')) {
        signe = texte.front() == '-' ? -1 : 1;
        texte.remove_prefix(1);
    }
    enum class Forme { Heures, HeuresMinutes, Decimale } forme = Forme::Heures;
    const std::string heure = CaractereHeure();
    const std::string centiemes = CaractereCentiemes();
    const TFormatSettings& reglages = FormatSettings();
    bool valide = true;
    size_t position = std::string_view::npos, largeur = 0;
    // Accepts digits with at most one separator and notes where it stands and how many bytes it
    // takes. The separator decides the form: none means whole hours, so \"90\" is 90 hours and not
    // 90 minutes.
    for (size_t i = 0; i < texte.size() && valide;) {
        if (texte[i] >= '0' && texte[i] <= '9') {
            ++i;
            continue;
        }
        if (position != std::string_view::npos) {
            valide = false;
            break;
        }
        position = i;
        // The order of the tests settles ties: if the same character is set for hours and for
        // decimals, the text is read as hours and minutes.
        if (texte.substr(i).starts_with(heure)) {
            forme = Forme::HeuresMinutes;
            largeur = heure.size();
        } else if (texte[i] == reglages.TimeSeparator) {
            forme = Forme::HeuresMinutes;
            largeur = 1;
        } else if (texte.substr(i).starts_with(centiemes) || texte[i] == reglages.DecimalSeparator) {
            forme = Forme::Decimale;
            largeur = texte.substr(i).starts_with(centiemes) ? centiemes.size() : 1;
        } else {
            valide = false;
            break;
        }
        i += largeur;
    }
    double minutes = 0;
    if (valide) {
        if (forme == Forme::Heures) {
            minutes = double(StrToInt(texte)) * 60;
        } else if (forme == Forme::HeuresMinutes) {
            const int32_t h = StrToInt(texte.substr(0, position));
            const int32_t m = StrToInt(texte.substr(position + largeur));
            // The minutes must stay below 60: \"1h15\" gives 60 + 15 = 75, while \"1h75\" is
            // refused.
            valide = m <= 59;
            minutes = double(h) * 60 + m;
        } else {
            // Only digits stand on either side: the text is the whole part, a point and the decimals.
            const std::string_view entiere = texte.substr(0, position);
            const std::string_view decimales = texte.substr(position + largeur);
            // std::from_chars expects a point whatever the regional settings, so the number is
            // rebuilt with one. \",5\" becomes \"0.5\" and \"2,\" becomes \"2.0\"; \"1,25\" gives
            // 1.25 hours, or 75 minutes.
            const std::string nombre =
                std::string(entiere.empty() ? "0" : entiere) + "." + std::string(decimales.empty() ? "0" : decimales);
            double heures = 0;
            const auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), heures);
            valide = erreur == std::errc() && fin == nombre.data() + nombre.size();
            minutes = heures * 60;
        }
    }
    if (!valide) {
        if (!corriger)
            throw EExceptionImportExportDureeIncorrecte(texte);
        return ValeurParDefaut;
    }
    // Converts minutes to a fraction of a day of 1440 minutes: 75 minutes are about 0.0521.
    return TypeDuree{signe * minutes / 1440.0};
}

void TChampStringDuree::Importer(std::string_view texte, bool corriger)
{
    const std::string_view t = SansBlancsDeBord(texte);
    if (ImporterVide(*this, t, corriger))
        return;
    const double nommee = FDureesNommees.Valeur(std::string(t.substr(0, 255)));
    // The default of the table of names means that the name was not found. A named duration is
    // stored directly, without the checks on bounds and step that follow.
    if (nommee != FDureesNommees.ValeurParDefaut()) {
        Valeur = TypeDuree{nommee};
        return;
    }
    TypeDuree duree = LireDuree(t, corriger);
    // An infinite duration stands for a bound that is not set.
    const bool avecMin = !DureeInfinie(Min);
    const bool avecMax = !DureeInfinie(Max);
    if ((avecMin && DureeInferieure(duree, Min)) || (avecMax && DureeSuperieure(duree, Max))) {
        if (!corriger)
            throw EExceptionImportExportHorsBornes(avecMin ? DureeEchangeEnTexte(Min) : std::string(),
                                                   avecMax ? DureeEchangeEnTexte(Max) : std::string());
        // The default that replaces a duration out of bounds still goes through the step check
        // below.
        duree = ValeurParDefaut;
    }
    // An infinite or zero step means that any duration is accepted. The zero test also keeps the
    // ratio below from dividing by zero.
    if (!DureeInfinie(PasHoraire) && !DureesEgales(PasHoraire, TypeDuree{0})) {
        // Finds the nearest whole number of steps. With a step of 15 minutes, 1h20 is 80 / 15 =
        // 5.33 steps, rounded to 5, so correction gives 75 minutes.
        const double pas = std::nearbyint(RapportDeDurees(duree, PasHoraire));
        const TypeDuree multiple = DureeMultiplieeParReel(PasHoraire, pas);
        if (DureesDifferentes(duree, multiple)) {
            if (!corriger)
                throw EExceptionImportExportDureeMultiplePasHoraire(
                    Format("La durée doit être un multiple du pas horaire %s", {DureeEchangeEnTexte(PasHoraire)}));
            duree = multiple;
        }
    }
    Valeur = duree;
}
