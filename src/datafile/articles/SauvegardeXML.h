#pragma once

#include <cstdint>

#include "framework/base/ObjetInterfacable.h"
#include "framework/files/UtilitaireXML.h"

// Modes of the XML form of a base: 2 leaves the type attributes out.
constexpr uint8_t ModeXMLSansType = 2;

// The XML-writing interface of the article model: the object writes itself as a new child of a node
// and answers that child.
class ISauvegardeXML {
public:
    // {6B0F3C54-1E7A-4C1B-9E55-2F3A9D61C0A7}
    static constexpr TGUID IID{0x6B0F3C54, 0x1E7A, 0x4C1B, {0x9E, 0x55, 0x2F, 0x3A, 0x9D, 0x61, 0xC0, 0xA7}};

    virtual TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) = 0;

protected:
    ~ISauvegardeXML() = default;
};
