/*
 * Keeps one table of named seven-shade palettes and answers questions about it. The table is built
 * on the first call of JeuxCouleursPredefinis, and the other functions return references into it
 * or search it, so those references stay valid while the program runs. The default and purple sets
 * are picked by position, which makes the order of the rows part of the contract.
 */
#include "framework/services/QxConstantes.h"

namespace {

// Lets the rows be written as 0xRRGGBB while the stored value has red in the low byte: 0xFEFFE5 is
// stored as 0xE5FFFE.
constexpr TColor H(uint32_t rrggbb)
{
    return CouleurHexa(rrggbb);
}

} // namespace

// Looks at the colours alone, so a set of seven blacks counts as empty even when it has a name.
bool TJeuxCouleurs::EstVide() const
{
    for (TColor c : Couleurs)
        if (c != 0)
            return false;
    return true;
}

const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursPredefinis()
{
    // A row too few would still compile and leave an empty, unnamed set at the end; a row too many
    // would not compile. The fourth shade of row 0 is repeated in the header as
    // CouleurBordureParDefaut, so the two must change together.
    static const std::array<TJeuxCouleurs, NombreJeuxCouleurs> jeux{{
        {{H(0xF2F2F2), H(0xD9D9D9), H(0xCCCCCC), H(0xB3B3B3), H(0x999999), H(0x737373), H(0x4D4D4D)}, "Souris"},
        {{H(0xF1F0FF), H(0xD1CFE5), H(0xC5C3D6), H(0xADABBB), H(0x9593A4), H(0x6D6B82), H(0x514F60)}, "Ardoise"},
        {{H(0xFFF4F2), H(0xF2D3CE), H(0xE5BDB8), H(0xD9968D), H(0xBF6B60), H(0x994136), H(0x73271D)}, "Tomette"},
        {{H(0xFEFFE5), H(0xF1F2C2), H(0xD6D98D), H(0xC9CC66), H(0xAFB33E), H(0x898C1C), H(0x63660A)}, "Olive"},
        {{H(0xFFF9F2), H(0xFFE7CC), H(0xFFC68C), H(0xFFB266), H(0xF2973D), H(0xBF6913), H(0x994C00)}, "Caramel"},
        {{H(0xF2F4FF), H(0xD9DDFA), H(0xB6BDF2), H(0x919DF2), H(0x707BCC), H(0x4754B3), H(0x2A368C)}, "Iris"},
        {{H(0xF2FFF5), H(0xCEF2D5), H(0xB8E5C1), H(0x98D9A5), H(0x69BF7A), H(0x3D9950), H(0x227332)}, "Menthe"},
        {{H(0xF2FCFF), H(0xCEEAF2), H(0xACDAE5), H(0x82C7D9), H(0x56AABF), H(0x2E8499), H(0x176073)}, "Givré"},
        {{H(0xFAF2FF), H(0xECD8F9), H(0xD4B8E5), H(0xCBA1E5), H(0xA970CC), H(0x8042A6), H(0x5D2680)}, "Violette"},
        {{H(0xFFF8F2), H(0xF2DFCE), H(0xE5BDA1), H(0xD7A47F), H(0xBF8256), H(0x995B2E), H(0x733D17)}, "Chocolat"},
        {{H(0xFFF7E5), H(0xE5DBC3), H(0xCCBA8F), H(0xC8AE71), H(0xA68A4B), H(0x7E611C), H(0x644601)}, "Noisette"},
        {{H(0xFBFFF2), H(0xDFE5CF), H(0xC6D1AA), H(0xB8CC8C), H(0x92A663), H(0x687D36), H(0x4B6411)}, "Amande"},
        {{H(0xFFF2F9), H(0xF2CEE0), H(0xFBB2D7), H(0xFB93C8), H(0xF163AB), H(0xDE2C85), H(0xCC0066)}, "Bonbon"},
        {{H(0xFFF2FF), H(0xEFCDEF), H(0xDEA1DF), H(0xD583D6), H(0xBE60BF), H(0xA11FA4), H(0x850287)}, "Mauve"},
        {{H(0xF2F6FF), H(0xC6D5FC), H(0x9EB8FC), H(0x80A3FE), H(0x4377FB), H(0x054BFC), H(0x003B99)}, "Bleuet"},
        {{H(0xFFF5ED), H(0xFCDEC8), H(0xFBC7A1), H(0xFEB680), H(0xFD9243), H(0xEE6602), H(0xCC4400)}, "Mandarine"},
        {{H(0xE5FFE5), H(0xC8EFC8), H(0x8CD88C), H(0x6DD06D), H(0x36A836), H(0x177317), H(0x015901)}, "Prairie"},
        {{H(0xFFF2F2), H(0xF2DADA), H(0xF2AAAA), H(0xFA9999), H(0xE75555), H(0xCC2525), H(0x990808)}, "Fraise"},
        {{H(0xFAFBEE), H(0xEDEED7), H(0xD6D7B2), H(0xC8CA99), H(0xB3B57C), H(0x969861), H(0x7C7E51)}, "Chamois"},
        {{H(0xE5F7FF), H(0xB6D4E2), H(0xA3CFE3), H(0x7AC1E2), H(0x4FB4E3), H(0x2585B1), H(0x0279B0)}, "Banquise"},
    }};
    return jeux;
}

const TJeuxCouleurs& JeuCouleursParDefaut()
{
    return JeuxCouleursPredefinis()[0];
}

const TJeuxCouleurs& JeuCouleursViolet()
{
    // Row 8 counted from 0; inserting or moving a row before it changes what this returns.
    return JeuxCouleursPredefinis()[8];
}

bool ReconnaitreJeuCouleurs(TJeuxCouleurs& jeu)
{
    // Compares only the colours, since the caller's name may be missing or different. No two rows
    // share all seven shades, so at most one can match.
    for (const TJeuxCouleurs& predefini : JeuxCouleursPredefinis())
        if (predefini.Couleurs == jeu.Couleurs) {
            jeu.Nom = predefini.Nom;
            return true;
        }
    return false;
}
