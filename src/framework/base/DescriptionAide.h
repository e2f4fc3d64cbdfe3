#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The stored help texts: each is a small description of a box (its kind, buttons, title, page size and
// rich text), one file "<key>.aide" in the "aides" folder of the language module. A description is our own
// text format, read by a strict reader that knows only the eleven properties below and refuses anything
// else with a reason:
//
//     # a comment; blank lines are ignored
//     Header.LargeurPage = 5669          (twips; also HauteurPage, MargeGauche, MargeDroite, MargeHaut,
//     Header.HauteurPage = 2835           MargeBas, and Unite = Pixels | Centimetres | Pouces)
//     TexteRiche = <<                    (HTML, the lines up to a line ">>" alone)
//     <p>Un texte <b>riche</b>.</p>
//     >>
//     Titre = 'L''aide du jour'          (quoted, a quote written twice)
//     LargeurEditeur = 378               (pixels)
//     HauteurEditeur = 189
//     Aide.Possible = Vrai               (Aucun, Boite, Information, Confirmation, Aide: Possible = Vrai |
//     Aide.Boutons = [QxBFermer]          Faux, Boutons = a set of the button codes QxBYes ... QxBInterrompre)
//     TypeCourant = QxAide               (QxAucun, QxBoite, QxInformation, QxConfirmation, QxAide)
//
// Properties come in that order, each in one run of lines, each field once.

// The text header of a rich text: the page size and margins in twips, and the unit its values are shown in.
enum class TUniteEnTete : uint8_t { Pixels, Centimetres, Pouces };

struct TEnTeteTexte {
    int32_t LargeurPage = 2835;
    int32_t HauteurPage = 2835;
    int32_t MargeGauche = 0;
    int32_t MargeDroite = 0;
    int32_t MargeHaut = 0;
    int32_t MargeBas = 0;
    TUniteEnTete Unite = TUniteEnTete::Pixels;
    friend bool operator==(const TEnTeteTexte&, const TEnTeteTexte&) = default;
};

// Bounds of what a description may hold.
constexpr size_t TailleMaxDescriptionAide = 1u << 20;
constexpr int32_t PageMaxTwips = 1440 * 100;
constexpr int32_t TailleMaxEditeur = 10000;

// One kind of box as described: each field only when the description gives it.
struct TGenreDecrit {
    std::optional<bool> Possible;
    std::optional<uint16_t> Boutons; // bit n for button code n (1 to 10)
};

// The eleven properties, in the order they are listed and applied.
enum class TProprieteAide : uint8_t {
    Header,
    TexteRiche,
    Titre,
    LargeurEditeur,
    HauteurEditeur,
    Aucun,
    Boite,
    Information,
    Confirmation,
    Aide,
    TypeCourant,
};
constexpr size_t NombreProprietesAide = 11;

struct TDescriptionAide {
    // The header's fields not given keep their default.
    std::optional<TEnTeteTexte> Header;
    std::optional<std::string> TexteRiche;
    std::optional<std::string> Titre;
    std::optional<int32_t> LargeurEditeur;
    std::optional<int32_t> HauteurEditeur;
    std::array<std::optional<TGenreDecrit>, 5> Genres; // Aucun .. Aide
    std::optional<uint8_t> TypeCourant;                // 0 .. 4

    bool Donnee(TProprieteAide p) const;
};

// Reads a description; on refusal, none and the reason (what, on which line).
std::optional<TDescriptionAide> LireDescriptionAide(std::string_view texte, std::string& raison);

// A key names a description when it is a plain name (letters, digits, '_', '-', '.'; not "." nor "..").
bool CleAideValide(std::string_view cle);

// The folder of the help texts of the language module now installed; none without a module.
std::optional<std::filesystem::path> DossierAides();

// Reads the description stored under a key in the installed module. None, with the reason, when the key is
// not a name, when no description is stored under it, or when it is refused; `absente` tells the second.
std::optional<TDescriptionAide> ChargerDescriptionAide(std::string_view cle, std::string& raison, bool& absente);
