#pragma once

// The ministry's schema is not shipped: the tests write a trimmed one, which asks for PARAMETRES first and
// lets anything follow.
inline constexpr const char* SchemaReduitSTSDeTest = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="STS_EDT">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="PARAMETRES">
          <xs:complexType>
            <xs:sequence><xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/></xs:sequence>
          </xs:complexType>
        </xs:element>
        <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";
