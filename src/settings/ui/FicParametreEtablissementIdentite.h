#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxFlatBoutonImage;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinPanelEdit;

// The page of the establishment's identity: name, number, type, address, postal code (which fills in the
// department, the academy and the holiday zone), town and telephones, each edited in place and stored at once
// through the establishment's setters. A base of two establishments shows one frame for each, side by side,
// each offering to transfer its establishment into the other.

// The fields of the entry panels, by their tag.
namespace ChampIdentite {
constexpr int32_t Nom = 1, Numero = 2, Adresse1 = 3, Adresse2 = 4, CodePostal = 5, Ville = 6, ZoneVacances = 7,
                  Departement = 8, TelSecretariat = 9, TelScolarite = 10, Fax = 11;
}
constexpr int32_t NombreChampsIdentite = 11;
// The address: line 1 its first 40 characters, line 2 the rest.
constexpr int32_t LongueurLigneAdresse = 40;

class TFicheParametreEtablissementIdentite : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametreEtablissementIdentite(QWidget* owner = nullptr);

    // The establishment shown (its record number); 0 for none.
    uint32_t Etablissement = 0;
    // The holiday zone of the academy applied last; 0 for none.
    uint8_t ZoneCourante = 0;

    QWidget* PanelIdentite = nullptr;
    // LabelIdent1 to LabelIdent11, then LabelIdent9bis.
    std::array<QLabel*, 12> LabelsIdent{};
    QLabel* LabelStatutZoneSensible = nullptr;
    TQxSkinPanelTitre* VokPanelTitre = nullptr;
    TQxFlatBoutonImage* BtnTypeEtablissement = nullptr;
    TQxbsSkinButton* BtnTransfert = nullptr;
    TQxbsSkinComboBox* CBTypeEtablissement = nullptr;
    TQxbsSkinComboBox* ComboBoxAcademie = nullptr;
    // The entry panel of tag t is entry t - 1.
    std::array<TQxbsSkinPanelEdit*, NombreChampsIdentite> Champs{};
    TQxbsSkinPanelEdit* Champ(int32_t tag) const { return Champs[size_t(tag - 1)]; }

    void DefinirTitre(const QString& texte);
    // Every control from the record; nothing changes when the establishment is not found.
    void Afficher();
    void RemplirTypes();
    void SelectionnerType();
    // The selection dialog of the types; false when cancelled.
    bool ChoisirType();
    // The 35 academies, the stored one selected (case and accents ignored) and applied without a message.
    void RemplirAcademies();
    void DepartementDuCodePostal(const std::string& codePostal);
    void AcademieDuCodePostal(const std::string& codePostal);
    void AppliquerAcademie(bool choisie, bool avertir, bool duCodePostal);
    // The entry of the field after the panel (in the page's order) opened, or the focus given to it.
    void SaisieSuivante(QWidget* panneau);

    void EditIdentiteEtablissementMouseUp(TQxbsSkinPanelEdit* panneau);
    void CBTypeEtablissementChange();
    void ComboBoxAcademieChange();
    void BtnTypeEtablissementClick();
    void BtnTransfertClick();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void FormCreate();
    bool PositionnerEtablissement() const;
    std::string TexteChamp(int32_t tag) const;

    // The type records in label order, as the type combo shows them.
    std::vector<uint32_t> FTypes;
    // The widgets in the order Enter and Tab go through.
    std::vector<QWidget*> FOrdre;
};

class TFrameParametreContainerEtablissementIdentite : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameParametreContainerEtablissementIdentite(QWidget* owner = nullptr);
    ~TFrameParametreContainerEtablissementIdentite() override;

    // The identity frames, rank 0 then rank 1.
    std::vector<TFicheParametreEtablissementIdentite*> Pages;

private:
    void QxSkinFrameCreate();
    void QxSkinFrameDestroy();
};

// The page's class enters the parameters window's factory.
void InscrirePagesIdentiteEtablissement();
