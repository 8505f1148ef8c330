/*
 * Holds a country as three code strings and no other state, so it is a small value that can be
 * copied and compared freely. A country comes from one of two sides: a named constant hands out a
 * const reference, while the lookup by code returns its own copy in an optional, empty when no
 * country has the code. Text for the user is made on request by the two localised methods and is
 * not stored, so it plays no part in equality. The exact check of a code and the lookup differ in
 * one point: only the lookup disregards case.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

/// A country or territory of ISO 3166-1 by its alpha-2, alpha-3 and numeric codes ("FR", "FRA", "250"), found by any
/// code whatever its case; its name comes from the localisation table "Country3166a3".
class Country {
public:
    /// Stores the three codes unchanged.
    Country(std::string alpha2, std::string alpha3, std::string numeric)
        : alpha2_(std::move(alpha2))
        , alpha3_(std::move(alpha3))
        , numeric_(std::move(numeric)) {}

    // The three getters return references into this object, so they hold only as long as it does.
    // A reference taken through a temporary, as in `const auto& c =
    // Country::from("FR")->alpha2();`, dangles once the statement ends; keep the optional in a
    // variable or copy the string.
    const std::string& alpha2() const { return alpha2_; }
    const std::string& alpha3() const { return alpha3_; }
    // Kept as text, not as a number, because the numeric codes of ISO 3166-1 have three digits
    // with leading zeros: Afghanistan is "004". Text such as "4" is a different string and does
    // not match it.
    const std::string& numeric() const { return numeric_; }

    /// True when the text is exactly one of the three codes (case-sensitive).
    bool hasCode(const std::string& code) const;
    /// The name in the user's language.
    std::string localizedName() const;
    /// The name and the three codes: "France (FR, FRA, 250)".
    std::string localizedDescription() const;

    /// The country with the code, compared after full Unicode upper-casing; nothing else is done to the text.
    static std::optional<Country> from(const std::string& code);
    /// The 249 countries in the order of the constants.
    static const std::vector<Country>& allCases();

    // From here on, one accessor for each of the 249 countries, broadly in the alphabetical order
    // of their English names. The order matters beyond reading, since allCases() promises the same
    // one: a constant that is added, moved or removed has to be treated alike there. Each returns
    // a const reference, so `auto c = Country::france();` makes a copy and `const auto& c` does
    // not.
    static const Country& afghanistan();
    // Accents and apostrophes are dropped from the identifiers, as here and in coteDIvoire,
    // curacao, reunion and saintBarthelemy. The identifiers are not meant for display;
    // localizedName() gives the name to show.
    static const Country& alandIslands();
    static const Country& albania();
    static const Country& algeria();
    // A separate entry from samoa() further down: "AS" and "WS" are different countries to this
    // class.
    static const Country& americanSamoa();
    static const Country& andorra();
    static const Country& angola();
    static const Country& anguilla();
    static const Country& antarctica();
    static const Country& antiguaAndBarbuda();
    static const Country& argentina();
    static const Country& armenia();
    static const Country& aruba();
    static const Country& australia();
    // Easily confused with the line above when codes are typed by hand: Austria is "AT" and "AUT",
    // Australia "AU" and "AUS".
    static const Country& austria();
    static const Country& azerbaijan();
    static const Country& bahamas();
    static const Country& bahrain();
    static const Country& bangladesh();
    static const Country& barbados();
    static const Country& belarus();
    static const Country& belgium();
    static const Country& belize();
    static const Country& benin();
    static const Country& bermuda();
    static const Country& bhutan();
    static const Country& bolivia();
    // Short for an entry of ISO 3166-1 that covers Bonaire, Sint Eustatius and Saba together, so
    // all three islands share this one value.
    static const Country& bonaire();
    static const Country& bosniaAndHerzegovina();
    static const Country& botswana();
    static const Country& bouvetIsland();
    static const Country& brazil();
    static const Country& britishIndianOceanTerritory();
    static const Country& bruneiDarussalam();
    static const Country& bulgaria();
    static const Country& burkinaFaso();
    static const Country& burundi();
    static const Country& caboVerde();
    static const Country& cambodia();
    static const Country& cameroon();
    static const Country& canada();
    static const Country& caymanIslands();
    static const Country& centralAfricanRepublic();
    static const Country& chad();
    static const Country& chile();
    static const Country& china();
    static const Country& christmasIsland();
    static const Country& cocosIslands();
    static const Country& colombia();
    static const Country& comoros();
    // ISO 3166-1 has two Congos, with the codes "CG" and "CD". This constant and the next stand
    // for different countries and are not interchangeable; compare the codes, not the identifiers,
    // when choosing between them.
    static const Country& republicOfTheCongo();
    static const Country& congo();
    static const Country& cookIslands();
    static const Country& costaRica();
    static const Country& coteDIvoire();
    static const Country& croatia();
    static const Country& cuba();
    static const Country& curacao();
    static const Country& cyprus();
    static const Country& czechia();
    static const Country& denmark();
    static const Country& djibouti();
    // Not to be mixed up with the next constant: Dominica is "DM" and "DMA", the Dominican
    // Republic "DO" and "DOM".
    static const Country& dominica();
    static const Country& dominicanRepublic();
    static const Country& ecuador();
    static const Country& egypt();
    static const Country& elSalvador();
    static const Country& equatorialGuinea();
    static const Country& eritrea();
    static const Country& estonia();
    static const Country& eswatini();
    static const Country& ethiopia();
    static const Country& falklandIslands();
    static const Country& faroeIslands();
    static const Country& fiji();
    static const Country& finland();
    // Equality is by code, so territories with an entry of their own are not equal to this one. A
    // test against france() is false for frenchGuiana(), guadeloupe(), martinique(), mayotte() and
    // reunion(); code that wants them included has to name them.
    static const Country& france();
    static const Country& frenchGuiana();
    static const Country& frenchPolynesia();
    static const Country& frenchSouthernTerritories();
    static const Country& gabon();
    static const Country& gambia();
    static const Country& georgia();
    static const Country& germany();
    static const Country& ghana();
    static const Country& gibraltar();
    static const Country& greece();
    static const Country& greenland();
    static const Country& grenada();
    static const Country& guadeloupe();
    static const Country& guam();
    static const Country& guatemala();
    static const Country& guernsey();
    static const Country& guinea();
    static const Country& guineaBissau();
    static const Country& guyana();
    static const Country& haiti();
    static const Country& heardIslandAndMcDonaldIslands();
    static const Country& holySee();
    static const Country& honduras();
    // Has its own codes, as macau() does, so neither compares equal to china().
    static const Country& hongKong();
    static const Country& hungary();
    static const Country& iceland();
    static const Country& india();
    static const Country& indonesia();
    static const Country& iran();
    static const Country& iraq();
    static const Country& ireland();
    static const Country& isleOfMan();
    static const Country& israel();
    static const Country& italy();
    static const Country& jamaica();
    static const Country& japan();
    static const Country& jersey();
    static const Country& jordan();
    static const Country& kazakhstan();
    static const Country& kenya();
    static const Country& kiribati();
    // Both Koreas are sorted under K, not under N and S, which keeps them next to each other
    // between Kiribati and Kuwait.
    static const Country& northKorea();
    static const Country& southKorea();
    static const Country& kuwait();
    static const Country& kyrgyzstan();
    static const Country& laos();
    static const Country& latvia();
    static const Country& lebanon();
    static const Country& lesotho();
    static const Country& liberia();
    static const Country& libya();
    static const Country& liechtenstein();
    static const Country& lithuania();
    static const Country& luxembourg();
    static const Country& macau();
    static const Country& macedonia();
    static const Country& madagascar();
    static const Country& malawi();
    static const Country& malaysia();
    static const Country& maldives();
    static const Country& mali();
    static const Country& malta();
    static const Country& marshallIslands();
    static const Country& martinique();
    static const Country& mauritania();
    static const Country& mauritius();
    static const Country& mayotte();
    static const Country& mexico();
    static const Country& micronesia();
    static const Country& moldova();
    static const Country& monaco();
    static const Country& mongolia();
    static const Country& montenegro();
    static const Country& montserrat();
    static const Country& morocco();
    static const Country& mozambique();
    static const Country& myanmar();
    static const Country& namibia();
    static const Country& nauru();
    static const Country& nepal();
    static const Country& netherlands();
    static const Country& newCaledonia();
    static const Country& newZealand();
    static const Country& nicaragua();
    // Niger is "NE" and "NER", Nigeria "NG" and "NGA"; one letter decides, so a mistyped code can
    // still find a country.
    static const Country& niger();
    static const Country& nigeria();
    static const Country& niue();
    static const Country& norfolkIsland();
    static const Country& northernMarianaIslands();
    static const Country& norway();
    static const Country& oman();
    static const Country& pakistan();
    static const Country& palau();
    static const Country& palestine();
    static const Country& panama();
    static const Country& papuaNewGuinea();
    static const Country& paraguay();
    static const Country& peru();
    static const Country& philippines();
    static const Country& pitcairnIslands();
    static const Country& poland();
    static const Country& portugal();
    static const Country& puertoRico();
    static const Country& qatar();
    static const Country& reunion();
    static const Country& romania();
    static const Country& russianFederation();
    static const Country& rwanda();
    static const Country& saintBarthelemy();
    static const Country& saintHelena();
    static const Country& saintKittsAndNevis();
    static const Country& saintLucia();
    // One island, two entries: the French part is "MF", while the Dutch part,
    // sintMaartenDutchPart(), is "SX".
    static const Country& saintMartinFrenchPart();
    static const Country& saintPierreAndMiquelon();
    static const Country& saintVincentAndTheGrenadines();
    static const Country& samoa();
    static const Country& sanMarino();
    static const Country& saoTomeAndPrincipe();
    static const Country& saudiArabia();
    static const Country& senegal();
    static const Country& serbia();
    static const Country& seychelles();
    static const Country& sierraLeone();
    static const Country& singapore();
    static const Country& sintMaartenDutchPart();
    static const Country& slovakia();
    static const Country& slovenia();
    static const Country& solomonIslands();
    static const Country& somalia();
    static const Country& southAfrica();
    static const Country& southGeorgiaAndSouthSandwichIslands();
    static const Country& southSudan();
    static const Country& spain();
    static const Country& sriLanka();
    static const Country& sudan();
    static const Country& suriname();
    static const Country& svalbardAndJanMayen();
    static const Country& sweden();
    static const Country& switzerland();
    static const Country& syrianArabRepublic();
    static const Country& taiwan();
    static const Country& tajikistan();
    static const Country& tanzania();
    static const Country& thailand();
    static const Country& timorLeste();
    static const Country& togo();
    static const Country& tokelau();
    static const Country& tonga();
    static const Country& trinidadAndTobago();
    static const Country& tunisia();
    static const Country& turkey();
    static const Country& turkmenistan();
    static const Country& turksAndCaicosIslands();
    static const Country& tuvalu();
    static const Country& uganda();
    static const Country& ukraine();
    static const Country& unitedArabEmirates();
    // Its codes are "GB" and "GBR". The everyday "UK" is not among them, so a lookup of "UK" finds
    // nothing unless the caller translates it first.
    static const Country& unitedKingdomAndNorthernIreland();
    // Guam, Puerto Rico, American Samoa, the Northern Mariana Islands and the US Virgin Islands
    // have constants of their own and do not equal this one.
    static const Country& unitedStatesOfAmerica();
    static const Country& unitedStatesMinorOutlyingIslands();
    static const Country& uruguay();
    static const Country& uzbekistan();
    static const Country& vanuatu();
    static const Country& venezuela();
    static const Country& vietNam();
    // The British islands are "VG" and the US ones "VI"; the two constants are separate countries
    // here.
    static const Country& virginIslandsBritish();
    static const Country& virginIslandsUS();
    static const Country& wallisAndFutuna();
    static const Country& westernSahara();
    static const Country& yemen();
    static const Country& zambia();
    static const Country& zimbabwe();

    // Compares the three strings member by member, case included: a Country built by hand with
    // "fr" differs from one with "FR", even if the other codes agree. A member added to the class
    // joins the comparison by itself. The language derives != from this, but there is no ordering,
    // so a std::map or std::set keyed by Country needs a comparator.
    friend bool operator==(const Country&, const Country&) = default;

private:
    // The constructor does not check the codes, so their form is up to whoever builds the value.
    // No method changes them afterwards, yet they are not const, which keeps a Country assignable
    // and movable as a whole, for instance inside a vector.
    std::string alpha2_;
    std::string alpha3_;
    std::string numeric_;
};
