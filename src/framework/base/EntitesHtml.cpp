#include "framework/base/EntitesHtml.h"

#include <optional>

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Dictionnaire.h"

namespace {

struct Entite {
    uint32_t Code;
    const char* Nom;
};

// The named character references of HTML 4.01.
constexpr Entite Entites[] = {
    {34, "quot"}, {38, "amp"}, {60, "lt"}, {62, "gt"}, {160, "nbsp"}, {161, "iexcl"}, {162, "cent"},
    {163, "pound"}, {164, "curren"}, {165, "yen"}, {166, "brvbar"}, {167, "sect"}, {168, "uml"},
    {169, "copy"}, {170, "ordf"}, {171, "laquo"}, {172, "not"}, {173, "shy"}, {174, "reg"}, {175, "macr"},
    {176, "deg"}, {177, "plusmn"}, {178, "sup2"}, {179, "sup3"}, {180, "acute"}, {181, "micro"},
    {182, "para"}, {183, "middot"}, {184, "cedil"}, {185, "sup1"}, {186, "ordm"}, {187, "raquo"},
    {188, "frac14"}, {189, "frac12"}, {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"},
    {194, "Acirc"}, {195, "Atilde"}, {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"},
    {200, "Egrave"}, {201, "Eacute"}, {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"}, {205, "Iacute"},
    {206, "Icirc"}, {207, "Iuml"}, {208, "ETH"}, {209, "Ntilde"}, {210, "Ograve"}, {211, "Oacute"},
    {212, "Ocirc"}, {213, "Otilde"}, {214, "Ouml"}, {215, "times"}, {216, "Oslash"}, {217, "Ugrave"},
    {218, "Uacute"}, {219, "Ucirc"}, {220, "Uuml"}, {221, "Yacute"}, {222, "THORN"}, {223, "szlig"},
    {224, "agrave"}, {225, "aacute"}, {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"},
    {230, "aelig"}, {231, "ccedil"}, {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"},
    {236, "igrave"}, {237, "iacute"}, {238, "icirc"}, {239, "iuml"}, {240, "eth"}, {241, "ntilde"},
    {242, "ograve"}, {243, "oacute"}, {244, "ocirc"}, {245, "otilde"}, {246, "ouml"}, {247, "divide"},
    {248, "oslash"}, {249, "ugrave"}, {250, "uacute"}, {251, "ucirc"}, {252, "uuml"}, {253, "yacute"},
    {254, "thorn"}, {255, "yuml"}, {338, "OElig"}, {339, "oelig"}, {352, "Scaron"}, {353, "scaron"},
    {376, "Yuml"}, {402, "fnof"}, {710, "circ"}, {732, "tilde"}, {913, "Alpha"}, {914, "Beta"},
    {915, "Gamma"}, {916, "Delta"}, {917, "Epsilon"}, {918, "Zeta"}, {919, "Eta"}, {920, "Theta"},
    {921, "Iota"}, {922, "Kappa"}, {923, "Lambda"}, {924, "Mu"}, {925, "Nu"}, {926, "Xi"}, {927, "Omicron"},
    {928, "Pi"}, {929, "Rho"}, {931, "Sigma"}, {932, "Tau"}, {933, "Upsilon"}, {934, "Phi"}, {935, "Chi"},
    {936, "Psi"}, {937, "Omega"}, {945, "alpha"}, {946, "beta"}, {947, "gamma"}, {948, "delta"},
    {949, "epsilon"}, {950, "zeta"}, {951, "eta"}, {952, "theta"}, {953, "iota"}, {954, "kappa"},
    {955, "lambda"}, {956, "mu"}, {957, "nu"}, {958, "xi"}, {959, "omicron"}, {960, "pi"}, {961, "rho"},
    {962, "sigmaf"}, {963, "sigma"}, {964, "tau"}, {965, "upsilon"}, {966, "phi"}, {967, "chi"}, {968, "psi"},
    {969, "omega"}, {977, "thetasym"}, {978, "upsih"}, {982, "piv"}, {8194, "ensp"}, {8195, "emsp"},
    {8201, "thinsp"}, {8204, "zwnj"}, {8205, "zwj"}, {8206, "lrm"}, {8207, "rlm"}, {8211, "ndash"},
    {8212, "mdash"}, {8216, "lsquo"}, {8217, "rsquo"}, {8218, "sbquo"}, {8220, "ldquo"}, {8221, "rdquo"},
    {8222, "bdquo"}, {8224, "dagger"}, {8225, "Dagger"}, {8226, "bull"}, {8230, "hellip"}, {8240, "permil"},
    {8242, "prime"}, {8243, "Prime"}, {8249, "lsaquo"}, {8250, "rsaquo"}, {8254, "oline"}, {8260, "frasl"},
    {8364, "euro"}, {8465, "image"}, {8472, "weierp"}, {8476, "real"}, {8482, "trade"}, {8501, "alefsym"},
    {8592, "larr"}, {8593, "uarr"}, {8594, "rarr"}, {8595, "darr"}, {8596, "harr"}, {8629, "crarr"},
    {8656, "lArr"}, {8657, "uArr"}, {8658, "rArr"}, {8659, "dArr"}, {8660, "hArr"}, {8704, "forall"},
    {8706, "part"}, {8707, "exist"}, {8709, "empty"}, {8711, "nabla"}, {8712, "isin"}, {8713, "notin"},
    {8715, "ni"}, {8719, "prod"}, {8721, "sum"}, {8722, "minus"}, {8727, "lowast"}, {8730, "radic"},
    {8733, "prop"}, {8734, "infin"}, {8736, "ang"}, {8743, "and"}, {8744, "or"}, {8745, "cap"}, {8746, "cup"},
    {8747, "int"}, {8756, "there4"}, {8764, "sim"}, {8773, "cong"}, {8776, "asymp"}, {8800, "ne"},
    {8801, "equiv"}, {8804, "le"}, {8805, "ge"}, {8834, "sub"}, {8835, "sup"}, {8836, "nsub"}, {8838, "sube"},
    {8839, "supe"}, {8853, "oplus"}, {8855, "otimes"}, {8869, "perp"}, {8901, "sdot"}, {8968, "lceil"},
    {8969, "rceil"}, {8970, "lfloor"}, {8971, "rfloor"}, {9001, "lang"}, {9002, "rang"}, {9674, "loz"},
    {9824, "spades"}, {9827, "clubs"}, {9829, "hearts"}, {9830, "diams"},
};
static_assert(std::size(Entites) == 252);

void RemplacerTout(std::string& texte, std::string_view de, std::string_view par)
{
    size_t p = 0;
    while ((p = texte.find(de, p)) != std::string::npos) {
        texte.replace(p, de.size(), par);
        p += par.size();
    }
}

// The number of a numeric reference (between "&#" and ";"): decimal, or hexadecimal after "x".
std::optional<uint32_t> LireNumero(std::string_view chiffres)
{
    int base = 10;
    if (!chiffres.empty() && (chiffres[0] == 'x' || chiffres[0] == 'X')) {
        base = 16;
        chiffres.remove_prefix(1);
    }
    if (chiffres.empty() || chiffres.size() > 8)
        return std::nullopt;
    uint32_t n = 0;
    for (char c : chiffres) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0)
            return std::nullopt;
        n = n * static_cast<uint32_t>(base) + static_cast<uint32_t>(v);
    }
    return n;
}

[[noreturn]] void NonTerminee(std::string_view texte, size_t position)
{
    throw EEntiteHtml(TraduireCleFormat("EntiteHtml_RS_EntiteHtmlNonTerminee_SD",
                                        {texte, static_cast<int>(position + 1)}));
}

uint32_t NumeroVerifie(std::string_view texte, size_t esperluette, size_t pointVirgule)
{
    const std::string_view chiffres = texte.substr(esperluette + 2, pointVirgule - esperluette - 2);
    const std::optional<uint32_t> n = LireNumero(chiffres);
    if (!n || *n > 65535)
        throw EEntiteHtml(TraduireCleFormat("EntiteHtml_RS_EntiteHtmlHorsBorne_SSD",
                                            {chiffres, texte, static_cast<int>(esperluette + 1)}));
    return *n;
}

std::string Numerique(uint32_t code)
{
    return "&#" + std::to_string(code) + ";";
}

bool EstSurrogatHaut(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstSurrogatBas(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

// ---- TEntitesHtml

TEntitesHtml::TEntitesHtml()
{
    for (const Entite& e : Entites) {
        std::string reference = std::string("&") + e.Nom + ";";
        FParCode.emplace(e.Code, reference);
        FParNom.emplace(std::move(reference), e.Code);
    }
}

uint32_t TEntitesHtml::CleDeValeur(std::string_view reference) const
{
    const auto it = FParNom.find(reference);
    return it != FParNom.end() ? it->second : 0;
}

std::string TEntitesHtml::Valeur(uint32_t code) const
{
    const auto it = FParCode.find(code);
    return it != FParCode.end() ? it->second : std::string();
}

std::string TEntitesHtml::EntiteDeCaractere(char16_t caractere) const
{
    std::string nom = Valeur(caractere);
    if (!nom.empty())
        return nom;
    if (caractere >= 128)
        return Numerique(caractere);
    return std::string(1, static_cast<char>(caractere));
}

std::string TEntitesHtml::EntitesNommeesEnNumeriques(std::string_view texte) const
{
    std::string r;
    r.reserve(texte.size());
    size_t copie = 0;
    size_t recherche = 0;
    while (true) {
        const size_t esperluette = texte.find('&', recherche);
        if (esperluette == std::string_view::npos)
            break;
        const size_t pointVirgule = texte.find(';', esperluette + 1);
        if (pointVirgule == std::string_view::npos)
            NonTerminee(texte, esperluette);
        if (esperluette + 1 < pointVirgule && texte[esperluette + 1] == '#') {
            NumeroVerifie(texte, esperluette, pointVirgule);
        } else {
            const std::string_view reference = texte.substr(esperluette, pointVirgule - esperluette + 1);
            const uint32_t code = CleDeValeur(reference);
            if (code == 0)
                throw EEntiteHtml(TraduireCleFormat("EntiteHtml_RS_EntiteHtmlInconnue_S", {reference}));
            r.append(texte.substr(copie, esperluette - copie));
            r += Numerique(code);
            copie = pointVirgule + 1;
        }
        recherche = pointVirgule + 1;
    }
    r.append(texte.substr(copie));
    return r;
}

std::string TEntitesHtml::EntitesNumeriquesEnNommees(std::string_view texte) const
{
    std::string r;
    r.reserve(texte.size());
    size_t copie = 0;
    size_t recherche = 0;
    while (true) {
        const size_t debut = texte.find("&#", recherche);
        if (debut == std::string_view::npos)
            break;
        const size_t pointVirgule = texte.find(';', debut + 2);
        if (pointVirgule == std::string_view::npos)
            NonTerminee(texte, debut);
        const std::string nom = Valeur(NumeroVerifie(texte, debut, pointVirgule));
        if (!nom.empty()) {
            r.append(texte.substr(copie, debut - copie));
            r += nom;
            copie = pointVirgule + 1;
        }
        recherche = pointVirgule + 1;
    }
    r.append(texte.substr(copie));
    return r;
}

std::u16string TEntitesHtml::EntitesNumeriquesEnNommeesUnicode(std::u16string_view texte) const
{
    return TChaineUnicode::Utf8ToWide(EntitesNumeriquesEnNommees(TChaineUnicode::WideToUtf8(texte)));
}

TEntitesHtml& EntitesHtmlParDefaut()
{
    return TSingleton<TEntitesHtml>::Instance();
}

// ---- TFragmentHtml

TFragmentHtml::TFragmentHtml(const TEntitesHtml* entites) : FEntites(entites != nullptr ? entites : &EntitesHtmlParDefaut())
{
}

std::u16string TFragmentHtml::VersUnicode(std::string_view texte, int32_t page) const
{
    const std::string numerique = Entites().EntitesNommeesEnNumeriques(texte);
    std::u16string w = ToWide(numerique, page);
    bool marque = false;
    std::u16string r;
    r.reserve(w.size());
    size_t i = 0;
    while (i < w.size()) {
        if (w[i] != u'&' || i + 1 >= w.size()) {
            r += w[i++];
            continue;
        }
        const size_t pointVirgule = w.find(u';', i);
        const size_t fin = pointVirgule == std::u16string::npos ? w.size() : pointVirgule;
        std::string chiffres;
        for (size_t k = i + 2; k < fin && k < i + 12; ++k)
            chiffres += static_cast<char>(w[k] < 128 ? w[k] : '?');
        const std::optional<uint32_t> n = i + 2 <= fin ? LireNumero(chiffres) : std::nullopt;
        if (n && *n > 127 && *n <= 0xFFFF) {
            r += static_cast<char16_t>(*n);
            i = fin + (pointVirgule == std::u16string::npos ? 0 : 1);
        } else {
            // Markup characters stay references: they come back as their names below.
            const size_t suite = pointVirgule == std::u16string::npos ? w.size() : pointVirgule + 1;
            r.append(w, i, suite - i);
            i = suite;
            marque = true;
        }
    }
    return marque ? Entites().EntitesNumeriquesEnNommeesUnicode(r) : r;
}

std::string TFragmentHtml::DepuisUnicode(std::u16string_view texte, int32_t page) const
{
    std::u16string w(texte);
    // Each pass writes as references the characters that do not come back unchanged from the page.
    for (size_t passe = 0; passe <= w.size() + 1; ++passe) {
        std::string a = FromWide(w, page);
        const std::u16string b = ToWide(a, page);
        if (b == w)
            return a;
        size_t k = 0;
        while (k < w.size() && k < b.size() && w[k] == b[k])
            ++k;
        if (k >= w.size() || w[k] < 128)
            return a; // nothing a reference can mend
        // In a page of one unit per character each way, every lost character is found in this pass;
        // otherwise only the first one is mended and the rest waits for the next pass.
        const bool aligne = b.size() == w.size();
        std::u16string r(w, 0, k);
        size_t i = k;
        while (i < w.size()) {
            if (!aligne && i > k) {
                r.append(w, i, std::u16string::npos);
                break;
            }
            if (i != k && (w[i] == b[i] || w[i] < 128)) {
                r += w[i++];
                continue;
            }
            if (EstSurrogatHaut(w[i]) && i + 1 < w.size() && EstSurrogatBas(w[i + 1])) {
                const uint32_t cp = 0x10000 + ((static_cast<uint32_t>(w[i]) - 0xD800) << 10) + (w[i + 1] - 0xDC00u);
                r += Utf8ToWide(Numerique(cp));
                i += 2;
            } else {
                r += Utf8ToWide(Entites().EntiteDeCaractere(w[i++]));
            }
        }
        w = std::move(r);
    }
    return FromWide(w, page);
}

std::string TFragmentHtml::VersUTF8(std::string_view texte, int32_t page) const
{
    return WideToUtf8(VersUnicode(texte, page));
}

std::string TFragmentHtml::DepuisUTF8(std::string_view texte, int32_t page) const
{
    return DepuisUnicode(Utf8ToWide(texte), page);
}

std::string TFragmentHtml::TexteEnHtml(const TEntitesHtml* entites, std::string_view texte, int32_t page)
{
    TChaineUnicode plain;
    plain.EcrireDansPageDeCode(CodePageSystem, TNoeudTexteHtml::EchapperHtml(texte, false));
    TFragmentHtml fragment(entites);
    fragment.EcrireUTF8(plain.LireUTF8());
    return fragment.LireDansPageDeCode(page);
}

// ---- TNoeudTexteHtml

void TNoeudTexteHtml::EcrireTexte(int32_t page, std::string_view texte)
{
    EcrireDansPageDeCode(page, EchapperHtml(texte, FEchapperGuillemets));
}

std::string TNoeudTexteHtml::EchapperHtml(std::string_view texte, bool guillemets)
{
    std::string r(texte);
    RemplacerTout(r, "&", "&amp;");
    RemplacerTout(r, "<", "&lt;");
    RemplacerTout(r, ">", "&gt;");
    if (guillemets)
        RemplacerTout(r, "\"", "&quot;");
    return r;
}

std::string TNoeudTexteHtml::DesechapperHtml(std::string_view texte)
{
    std::string r(texte);
    RemplacerTout(r, "&amp;", "&");
    RemplacerTout(r, "&lt;", "<");
    RemplacerTout(r, "&gt;", ">");
    RemplacerTout(r, "&quot;", "\"");
    return r;
}
