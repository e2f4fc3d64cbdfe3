/*
 * Asks for the name, number and kind of an establishment and works in two ways, chosen by
 * EtablissementAModifier. When it is 0, the window writes nothing and the hook set by
 * InscrireSaisieEtablissement copies the three fields out after validation. Otherwise showEvent
 * loads the record's name and kind, and BtnValiderClick writes all three values back. The public
 * fields hold the state: the edit signals keep them up to date, and Rafraichir enables the
 * validation from them. EtablissementAModifier therefore has to be set before the window is shown.
 */
#include "exchange/gep/import/ui/FicSaisieEtablissement.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/ChoixEtablissementGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

namespace saisie_etablissement {

QString T(std::string_view cle) { return QString::fromStdString(TraduireCle(cle)); }

// A kind without a label still needs a visible line, whose text depends on where it is listed;
// hence the key given by the caller.
std::string LibelleType(uint32_t type, const char* cleVide)
{
    const std::string libelle = LibelleGenreEtablissement(type);
    return libelle.empty() ? TraduireCle(cleVide) : libelle;
}

// The record completed for the whole validation, the table's position put back after it.
template <class F>
bool SurEtablissement(uint32_t etablissement, F&& f)
{
    void* h = Handle(TableEtablissement);
    if (!h)
        return false;
    // Built before the search, so that the position it puts back is the caller's and not the one
    // found.
    XiPositionGuard garde(h);
    return ChercherEtablissement(etablissement) && f();
}

} // namespace saisie_etablissement

TFicheSaisieEtablissement::TFicheSaisieEtablissement(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace saisie_etablissement;
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    LabelTitre = CreerLibelle(zone, QString(), QRect(10, 8, 380, 18));
    CreerLibelle(zone, T("FicParametreEtablissementIdentiteNom"), QRect(10, 36, 80, 22));
    CreerLibelle(zone, T("FicParametreEtablissementIdentiteNumero"), QRect(10, 64, 80, 22));
    CreerLibelle(zone, T("FicParametreEtablissementIdentiteType"), QRect(10, 92, 80, 22));
    EditNomEtab = new TQxbsSkinEdit(zone);
    EditNomEtab->setGeometry(96, 36, 290, 22);
    EditNomEtab->setMaxLength(255);
    EditNumero = new TQxbsSkinEdit(zone);
    EditNumero->setGeometry(96, 64, 120, 22);
    // The number is cut to its 8 characters as it is typed.
    EditNumero->setMaxLength(8);
    CBTypeEtablissement = new TQxbsSkinComboBox(zone);
    CBTypeEtablissement->setGeometry(96, 92, 256, 22);
    auto* btnTypeEtablissement = new TQxbsSkinButton(zone);
    btnTypeEtablissement->setGeometry(358, 92, 28, 22);
    btnTypeEtablissement->SetGlyph(ChargerImageRessource(TClasseGraphique::Png, "Btn3Points"));
    BtnValider = CreerBoutonDialogue(zone, TBoutonDialogue::Valider, T("WinConstValider"),
                                     QRect(196, 128, 92, 25), TLargeurBouton::Charte);
    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler,
        T("WinConstAnnuler"), QRect(294, 128, 92, 25), TLargeurBouton::Charte);

    connect(EditNomEtab, &QLineEdit::textChanged, this, [this](const QString& t) {
        NomEtablissement = t.toStdString();
        Rafraichir();
    });
    connect(EditNumero, &QLineEdit::textChanged, this, [this](const QString& t) {
        NumeroEtablissement = t.left(8).toStdString();
        Rafraichir();
    });
    // The index is -1 when the list has no current entry, and GenreEtablissement then keeps its
    // value.
    connect(CBTypeEtablissement, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && size_t(i) < FTypes.size())
            GenreEtablissement = FTypes[size_t(i)];
    });
    btnTypeEtablissement->OnClick = [this](QObject*) { BtnTypeEtablissementClick(); };
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    SetClientWidth(396);
    SetClientHeight(162);
    // Both texts are still empty here, so the window starts with its validation disabled.
    Rafraichir();
}

// The mode is read here and not in the constructor, because the caller sets EtablissementAModifier
// between the two.
void TFicheSaisieEtablissement::showEvent(QShowEvent* e)
{
    using namespace saisie_etablissement;
    TQxSkinFormArrondie::showEvent(e);
    if (EtablissementAModifier != 0) {
        LabelTitre->setText(T("FicSaisieEtablissementLabelTitreModif"));
        SetCaption(T("FicSaisieEtablissementTitreModif"));
        // The number is asked again: the record's own is not shown.
        SurEtablissement(EtablissementAModifier, [this] {
            NomEtablissement = NomEtablissementCourant();
            if (const auto* e = cadre::Article<TEtablissement>(TableEtablissement))
                GenreEtablissement = e->GenreEtablissement;
            return true;
        });
        // The field already holds this name, so the signal would only set it again; the refresh at
        // the end of the method takes care of the button.
        const QSignalBlocker bloque(EditNomEtab);
        EditNomEtab->setText(QString::fromStdString(NomEtablissement));
    } else {
        LabelTitre->setText(T("FicSaisieEtablissementLabelTitre"));
        SetCaption(T("FicSaisieEtablissementTitre"));
    }
    RemplirTypes();
    Rafraichir();
}

// Name and number are both required. In modification the number starts empty, so the validation
// stays disabled until one is typed. The kind plays no part, as RemplirTypes selects one whenever
// the list has any.
void TFicheSaisieEtablissement::Rafraichir()
{
    BtnValider->setEnabled(!NumeroEtablissement.empty() && !NomEtablissement.empty());
}

// Reads the kinds again and selects the current one. With kinds 4, 7 and 9 and GenreEtablissement
// at 7, index 1 is selected. With a kind that is not in the list, index 0 is, and
// GenreEtablissement becomes 4.
void TFicheSaisieEtablissement::RemplirTypes()
{
    // Filling an empty combo box selects its first entry and signals it. Unblocked, that signal
    // would replace GenreEtablissement with the first kind before the loop could look for the
    // right one.
    const QSignalBlocker bloque(CBTypeEtablissement);
    CBTypeEtablissement->clear();
    FTypes = cadre::NumerosDansIndex(TableGenreEtablissement, 3);
    int32_t indice = 0;
    for (size_t i = 0; i < FTypes.size(); ++i) {
        CBTypeEtablissement->addItem(QString::fromStdString(saisie_etablissement::LibelleType(FTypes[i], "FicEtatAucun")));
        if (FTypes[i] == GenreEtablissement)
            indice = int32_t(i);
    }
    CBTypeEtablissement->setCurrentIndex(FTypes.empty() ? -1 : indice);
    // The signals are blocked, so the field has to be aligned by hand with the entry shown when
    // its kind was not found.
    if (!FTypes.empty() && GenreEtablissement != FTypes[size_t(indice)])
        GenreEtablissement = FTypes[size_t(indice)];
}

// Offers the same kinds in the shared selection window, in the order of FTypes, so the index
// answered leads straight back to a kind. Without the hook the button does nothing, and any result
// other than 1 leaves the kind unchanged.
void TFicheSaisieEtablissement::BtnTypeEtablissementClick()
{
    const auto& choisir = CrochetsDesFenetresParametres().ChoisirDansLaSelection;
    if (!choisir)
        return;
    std::vector<std::string> lignes;
    for (uint32_t type : FTypes)
        lignes.push_back(saisie_etablissement::LibelleType(type, "WinAffVSPRofesseurAucun"));
    int32_t choisie = -1;
    if (choisir(TraduireCle("FicParametreEtablissementIdentiteTypesEtablissement"), TraduireCle("WinCoursBoutonFermer"),
                lignes, choisie) != 1 || choisie < 0)
        return;
    // An index past the known kinds, such as 3 when FTypes holds three, takes the kind without a
    // label instead. RemplirTypes then reads the list again, so that a kind absent from FTypes
    // until now can be selected.
    GenreEtablissement = size_t(choisie) < FTypes.size() ? FTypes[size_t(choisie)] : GenreEtablissementSansLibelle();
    RemplirTypes();
}

// With no record to complete, the window just closes with OK and the caller reads the fields. With
// one, it closes only once the values are written; after a refusal the typed values remain and can
// be corrected.
void TFicheSaisieEtablissement::BtnValiderClick()
{
    if (EtablissementAModifier != 0) {
        const bool ecrit = saisie_etablissement::SurEtablissement(EtablissementAModifier, [this] {
            // The number first: refused, nothing is written.
            if (!ModifierNumeroRNEEtablissementCourant(NumeroEtablissement))
                return false;
            ModifierNomEtablissementCourant(NomEtablissement);
            ModifierGenreEtablissementCourant(GenreEtablissement);
            return true;
        });
        // Another establishment has that number: the window stays open on it.
        if (!ecrit) {
            AfficherMessage(true, TraduireCle("FicSaisieEtablissementNumeroRefuse"), "", true, 0, BoutonsMessage::OK,
                            GenreMessage::Alerte);
            return;
        }
    }
    done(ResultatMessage::OK);
}

bool SaisirEtablissementAModifier(uint32_t etablissement)
{
    TFicheSaisieEtablissement fiche;
    fiche.EtablissementAModifier = etablissement;
    // The result is OK only after the write has succeeded, so true means that the record holds the
    // new values.
    return fiche.AfficherModal() == ResultatMessage::OK;
}

void InscrireSaisieEtablissement()
{
    VOK_UNITE_INSCRITE();
    // `identite` is filled after validation alone and stays as the caller gave it on a cancel. The
    // values are copied while the window, local to this call, still exists.
    CrochetsDuChoixEtablissementGEP().SaisirIdentiteEtablissement = [](TIdentiteEtablissementGEP& identite) {
        TFicheSaisieEtablissement fiche;
        if (fiche.AfficherModal() != ResultatMessage::OK)
            return false;
        identite.Nom = fiche.NomEtablissement;
        identite.Numero = fiche.NumeroEtablissement;
        identite.Genre = fiche.GenreEtablissement;
        return true;
    };
}
