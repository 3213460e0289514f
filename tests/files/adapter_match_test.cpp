/*
 * Checks how a remembered serial adapter, a PortDescription with USB vendor, product and serial,
 * is found again among the listed ports, how it is stored as text and read back, and which adapter
 * is remembered for a chosen port. FindAdapterPort gives the port name to use, or an empty string
 * when no single port matches.
 */
#include "files/adapter_match.h"

#include <gtest/gtest.h>

namespace {

// A USB port with ids; the serial may be left empty.
PortDescription Usb(const char* name, uint16_t vendor, uint16_t product, const char* serial = "") {
    return {QString::fromLatin1(name), true, vendor, product, QString::fromLatin1(serial)};
}

// A port with a name only, carrying no ids.
PortDescription Plain(const char* name) {
    PortDescription port;
    port.name = QString::fromLatin1(name);
    return port;
}

} // namespace

TEST(FindAdapterPort, FollowsTheSameAdapterUnderAnotherName) {
    struct Case {
        const char* what;
        PortDescription stored;
        QList<PortDescription> ports;
        QString expected;
    };
    // A serial match wins, even over the listed stored name. Without one, a listed stored name is
    // kept. A stored adapter without a serial takes the only port of the same vendor and product,
    // but two such ports are ambiguous. Another serial or product is another adapter, and a stored
    // port without real ids matches nothing.
    const QList<Case> cases = {
        {"stored name present, remembered adapter nowhere",
         Usb("ttyUSB0", 0x0403, 0x6001, "A1"),
         {Usb("ttyUSB0", 0x1A86, 0x7523), Usb("ttyUSB1", 0x0403, 0x6001, "B2")},
         "ttyUSB0"},
        {"stored name present, no serial to tell alike adapters apart",
         Usb("ttyUSB0", 0x1A86, 0x7523),
         {Usb("ttyUSB0", 0x1A86, 0x7523), Usb("ttyUSB1", 0x1A86, 0x7523)},
         "ttyUSB0"},
        {"renamed adapter with serial",
         Usb("ttyUSB0", 0x0403, 0x6001, "A1"),
         {Plain("ttyS0"), Usb("ttyUSB1", 0x0403, 0x6001, "A1")},
         "ttyUSB1"},
        {"other serial is another adapter",
         Usb("ttyUSB0", 0x0403, 0x6001, "A1"),
         {Usb("ttyUSB1", 0x0403, 0x6001, "B2")},
         ""},
        {"remembered serial wins over the stored name",
         Usb("ttyUSB0", 0x0403, 0x6001, "AAA"),
         {Usb("ttyUSB0", 0x0403, 0x6001, "BBB"), Usb("ttyUSB1", 0x0403, 0x6001, "AAA")},
         "ttyUSB1"},
        {"serial picks one of two alike",
         Usb("ttyUSB0", 0x0403, 0x6001, "A1"),
         {Usb("ttyUSB1", 0x0403, 0x6001, "B2"), Usb("ttyUSB2", 0x0403, 0x6001, "A1")},
         "ttyUSB2"},
        {"no serial, one alike",
         Usb("ttyUSB0", 0x1A86, 0x7523),
         {Usb("ttyUSB3", 0x1A86, 0x7523)},
         "ttyUSB3"},
        {"no serial, two alike is ambiguous",
         Usb("ttyUSB0", 0x1A86, 0x7523),
         {Usb("ttyUSB1", 0x1A86, 0x7523), Usb("ttyUSB2", 0x1A86, 0x7523)},
         ""},
        {"other product", Usb("ttyUSB0", 0x1A86, 0x7523), {Usb("ttyUSB1", 0x1A86, 0x5523)}, ""},
        {"nothing remembered", Plain("ttyUSB0"), {Usb("ttyUSB1", 0x0403, 0x6001, "A1")}, ""},
        {"ports without ids never match", Usb("ttyUSB0", 0, 0), {Plain("ttyS0")}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAdapterPort(c.stored, c.ports), c.expected) << c.what;
}

TEST(AdapterText, StoredFormRoundTrips) {
    const PortDescription usb = Usb("ttyUSB0", 0x0403, 0x6001, "A:1");
    // Vendor and product in four hex digits, then the serial as the rest, so colons inside the
    // serial survive the round trip.
    EXPECT_EQ(AdapterText(usb), "0403:6001:A:1");
    const PortDescription back = AdapterFromText("ttyUSB0", AdapterText(usb));
    EXPECT_TRUE(back.hasIds);
    EXPECT_EQ(back.vendor, 0x0403);
    EXPECT_EQ(back.product, 0x6001);
    EXPECT_EQ(back.serial, "A:1");
    EXPECT_TRUE(AdapterText(Plain("ttyS0")).isEmpty());
    // Empty text, missing fields, a vendor that is not hex, and one above 0xFFFF all read as no
    // ids.
    for (const char* bad : {"", "0403", "x:6001:", "10000:1:"})
        EXPECT_FALSE(AdapterFromText("p", bad).hasIds) << bad;
}

TEST(AdapterForPort, KeepsTheRememberedAdapterOfAnUnpluggedPort) {
    struct Case {
        const char* what;
        QString port;
        QList<PortDescription> ports;
        QString expected;
    };
    const PortDescription remembered = Usb("ttyUSB1", 0x0403, 0x6001, "AAA");
    // A listed port gives its own ids, or none. An unlisted port keeps the remembered adapter only
    // under the remembered port's name.
    const QList<Case> cases = {
        {"listed port gives its own adapter",
         "ttyUSB1",
         {Usb("ttyUSB1", 0x0403, 0x6001, "CCC")},
         "0403:6001:CCC"},
        {"listed port without ids forgets the adapter", "ttyUSB1", {Plain("ttyUSB1")}, ""},
        {"unplugged port keeps the remembered adapter",
         "ttyUSB1",
         {Plain("ttyS0")},
         "0403:6001:AAA"},
        {"unplugged other port knows no adapter", "ttyUSB2", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdapterText(AdapterForPort(c.port, remembered, c.ports)), c.expected) << c.what;
}
