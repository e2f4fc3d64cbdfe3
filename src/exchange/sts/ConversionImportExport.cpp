/*
 * Converts between the texts of the exchange files and the program's values, and between an
 * article's primary key and its number. The readers report bad input through a return value (0, -1
 * or false), so a caller cannot tell a bad real from a true zero. The two key functions go through
 * the exchange's table for the requested kind and report failures in a newly allocated
 * TErreurStatut left in their output argument. They clear that argument on entry, so a caller must
 * deal with an earlier error before calling again.
 */
#include "exchange/sts/ConversionImportExport.h"

#include "exchange/sts/ImportExport.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Folds A to Z of the first text alone, so `mot` must be given in lower case. Working on the
// character codes keeps the result independent of the locale.
bool MemeMotSansCasseSTS(std::string_view texte, std::string_view mot)
{
    if (texte.size() != mot.size())
        return false;
    for (size_t i = 0; i < texte.size(); ++i) {
        char c = texte[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != mot[i])
            return false;
    }
    return true;
}

// Digits only, the whole text, within 0..`plafond`.
bool LireChiffresSTS(std::string_view texte, uint64_t plafond, uint64_t& valeur)
{
    if (texte.empty())
        return false;
    valeur = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + uint64_t(c - '0');
        // Testing after each digit keeps the accumulator bounded: with the ceilings used here, the
        // largest being 2147483647, ten times the value plus 9 fits easily in 64 bits, however
        // long the text.
        if (valeur > plafond)
            return false;
    }
    return true;
}

} // namespace

double TConversionImportExport::ChaineEnDate(std::string_view texte)
{
    // yyyy-mm-dd, the year on four digits and month and day on one or two.
    const size_t t1 = texte.find('-');
    const size_t t2 = t1 == std::string_view::npos ? t1 : texte.find('-', t1 + 1);
    // The widths are checked before any digit is read. In "2024-3-7" the hyphens are at 4 and 6,
    // so the month is 6-4-1 = 1 wide and the day 8-6-1 = 1 wide. "2024--7" is refused for its
    // empty month.
    if (t2 == std::string_view::npos || t1 != 4 || t2 - t1 - 1 < 1 || t2 - t1 - 1 > 2 || texte.size() - t2 - 1 < 1 ||
        texte.size() - t2 - 1 > 2)
        return 0;
    uint64_t annee = 0;
    uint64_t mois = 0;
    uint64_t jour = 0;
    if (!LireChiffresSTS(texte.substr(0, t1), 9999, annee) ||
        !LireChiffresSTS(texte.substr(t1 + 1, t2 - t1 - 1), 99, mois) ||
        !LireChiffresSTS(texte.substr(t2 + 1), 99, jour))
        return 0;
    double date = 0;
    // The digit ceilings let through a month 13 or a 30 February; the encoder's refusal turns
    // those into 0.
    if (!TryEncodeDate(int(annee), int(mois), int(jour), date))
        return 0;
    return date;
}

int32_t TConversionImportExport::ChaineEnEntier(std::string_view texte)
{
    uint64_t valeur = 0;
    // "2147483647" is the largest text accepted; "2147483648", "-1" and "+1" all give -1.
    if (!LireChiffresSTS(texte, uint64_t(std::numeric_limits<int32_t>::max()), valeur))
        return -1;
    return int32_t(valeur);
}

double TConversionImportExport::ChaineEnReel(std::string_view texte)
{
    // from_chars reads the C form whatever the process's locale; it takes no leading "+".
    if (!texte.empty() && texte.front() == '+')
        texte.remove_prefix(1);
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur,
                                               std::chars_format::fixed);
    // The whole text must be consumed: "1,5" stops at the comma and "1e3" at the letter, since the
    // fixed format takes no exponent, and both give 0. The finite test rejects "inf" and "nan",
    // which from_chars does accept.
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(valeur))
        return 0;
    return valeur;
}

bool TConversionImportExport::ChaineEnBooleen(std::string_view texte)
{
    if (MemeMotSansCasseSTS(texte, "true"))
        return true;
    if (MemeMotSansCasseSTS(texte, "false") || texte.empty())
        return false;
    // One sign is allowed and then digits alone: "-1" and "+007" are true, "-0" and "1.5" are
    // false. The digits are not turned into a number, so a long text cannot overflow.
    const std::string_view chiffres = texte.front() == '-' || texte.front() == '+' ? texte.substr(1) : texte;
    if (chiffres.empty())
        return false;
    bool nonNul = false;
    for (const char c : chiffres) {
        if (c < '0' || c > '9')
            return false;
        nonNul = nonNul || c != '0';
    }
    return nonNul;
}

std::string TConversionImportExport::DateEnChaine(double date)
{
    uint16_t annee = 0;
    uint16_t mois = 0;
    uint16_t jour = 0;
    DecodeDate(date, annee, mois, jour);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04u-%02u-%02u", unsigned(annee), unsigned(mois), unsigned(jour));
    return texte;
}

std::string TConversionImportExport::EntierEnChaine(uint32_t valeur, uint32_t minimum, uint32_t maximum)
{
    constexpr uint32_t Absente = std::numeric_limits<uint32_t>::max();
    // The lower bound is applied first, so the upper one wins if the two cross. With bounds 10 and
    // 20, a value of 5 gives "10" and a value of 25 gives "20".
    if (minimum != Absente && valeur < minimum)
        valeur = minimum;
    if (maximum != Absente && valeur > maximum)
        valeur = maximum;
    return std::to_string(valeur);
}

std::string TConversionImportExport::ReelEnChaine(double valeur)
{
    // NaN and the infinities also give an empty text, as zero does.
    if (valeur == 0 || !std::isfinite(valeur))
        return {};
    char texte[64];
    // The shortest text that reads back the same, unless it needs more than 15 significant digits.
    auto [fin, erreur] = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed);
    std::string court(texte, erreur == std::errc() ? fin : texte);
    size_t chiffres = 0;
    bool significatif = false;
    // Leading zeros are not counted but later ones are: 0.050 is written "0.05" and counts 1
    // digit, while 1200 counts 4.
    for (const char c : court)
        if (c >= '0' && c <= '9' && (significatif = significatif || c != '0'))
            ++chiffres;
    if (erreur == std::errc() && chiffres <= 15)
        return court;
    // Reached with too many digits, or when the fixed form does not fit in the buffer. The sum 0.1
    // + 0.2 reads back exactly only as 0.30000000000000004, which is 17 digits, so it is written
    // "0.3".
    const std::to_chars_result general = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::general, 15);
    return std::string(texte, general.ptr);
}

std::string TConversionImportExport::BooleenEnChaine(bool valeur)
{
    return valeur ? "true" : "false";
}

std::string TConversionImportExport::MinutesEnChaine(uint32_t minutes)
{
    char texte[16];
    // The hours are not wrapped at 24: 1500 minutes give "2500". The largest 32-bit input needs
    // ten characters, which the buffer holds.
    std::snprintf(texte, sizeof texte, "%02u%02u", unsigned(minutes / 60), unsigned(minutes % 60));
    return texte;
}

uint32_t TConversionImportExport::CleEnNumero(const std::string& cle, uint8_t genre, bool creer,
                                              TErreurStatut*& erreur, TImportExport* echange, bool bloquant)
{
    erreur = nullptr;
    TTableImportExport* table = echange != nullptr ? echange->TableDuGenre(genre) : nullptr;
    if (cle.empty() || table == nullptr)
        return uint32_t(PositionAucune);
    // A work record of the table's class serves as the search model: it carries the key while the
    // table is searched, and becomes the new article if one is added.
    auto* article = dynamic_cast<TArticleEchangeSTS*>(
        TArticle::ObtenirArticle(table->ClasseArticle(), nullptr, PositionAucune));
    if (article == nullptr)
        return uint32_t(PositionAucune);
    article->Echange = echange;
    int32_t index = 0;
    article->PreparerRecherche(cle, index);
    // Starts at a value other than 0, because 0 is what marks the key as found below.
    int32_t code = 2;
    const int32_t position = table->PositionArticle(*article, index, code);
    if (code == 0) {
        // The search gives a place in the index, which is turned into the article's 1-based
        // number; EstValide takes the 0-based one. A match whose article is not valid gives no
        // number, raises no error and adds nothing.
        const int32_t numero = table->NumeroALaPosition(position, index);
        article->Rendre();
        return numero == PositionAucune || !table->EstValide(numero - 1) ? uint32_t(PositionAucune)
                                                                          : uint32_t(numero);
    }
    if (creer) {
        article->PreparerRecherche(cle, index);
        const int32_t numero = table->AjouterArticle(*article);
        // After a successful add the record is not handed back here, unlike on the paths where it
        // merely served to search. A failed add falls through to the error below.
        if (numero != PositionAucune)
            return uint32_t(numero);
    }
    article->Rendre();
    erreur = new TErreurStatut(Format("L'article de type %s et de clé primaire %s n'existe pas !",
                                      {table->ClasseArticle()->ClassName(), cle}),
                               bloquant ? StatutSTS::ErreurAffichee : StatutSTS::AvertissementAffiche);
    return uint32_t(PositionAucune);
}

void TConversionImportExport::NumeroEnCle(uint32_t numero, uint8_t genre, std::string& cle, TErreurStatut*& erreur,
                                          TImportExport* echange)
{
    erreur = nullptr;
    cle.clear();
    const std::string nom = TAssociationCleBase::NomDuType(genre);
    // Both "no number" values are caught before the table is looked up, and give a warning rather
    // than an error.
    if (numero == 0 || numero == uint32_t(PositionAucune)) {
        erreur = new TErreurStatut(Format("Le numero %d d'article de type %s est invalide", {int64_t(numero), nom}),
                                   StatutSTS::Avertissement);
        return;
    }
    TTableImportExport* table = echange != nullptr ? echange->TableDuGenre(genre) : nullptr;
    if (table == nullptr) {
        erreur = new TErreurStatut(Format("La Table de type %s n'est pas trouvée", {nom}), StatutSTS::Erreur);
        return;
    }
    // The comparison comes first because a number above the signed range would turn negative in
    // the cast. The table is then asked for the article only once its 0-based place is known to be
    // valid.
    auto* article = numero < uint32_t(PositionAucune) && table->EstValide(int32_t(numero) - 1)
                        ? dynamic_cast<TArticleEchangeSTS*>(table->Article(int32_t(numero)))
                        : nullptr;
    if (article == nullptr) {
        erreur = new TErreurStatut(Format("L'article numero %d de type %s n'existe pas", {int64_t(numero), nom}),
                                   StatutSTS::Erreur);
        return;
    }
    // The article gets its exchange before its key is asked for, as in CleEnNumero.
    article->Echange = echange;
    article->Cle(cle);
}
