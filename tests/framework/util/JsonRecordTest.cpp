/*
 * Checks that the record macros work for structs in a foreign namespace, for one with a hundred
 * members, and for one nested in another. Each record is declared beside its struct, and the tests
 * further down then write it to JSON and read it back. The texts also show the general rules:
 * members at their default are not written, and missing or unfitting values leave the default in
 * place.
 */
#include <gtest/gtest.h>

#include "framework/util/JsonUtil.h"

// Records declared away from the tovrane namespace and nested in a class still find their hooks.
namespace recordtest {

// Every member starts at 0, so any non-zero number after reading must have come from the JSON
// text.
struct Wide {
    int f1 = 0;
    int f2 = 0;
    int f3 = 0;
    int f4 = 0;
    int f5 = 0;
    int f6 = 0;
    int f7 = 0;
    int f8 = 0;
    int f9 = 0;
    int f10 = 0;
    int f11 = 0;
    int f12 = 0;
    int f13 = 0;
    int f14 = 0;
    int f15 = 0;
    int f16 = 0;
    int f17 = 0;
    int f18 = 0;
    int f19 = 0;
    int f20 = 0;
    int f21 = 0;
    int f22 = 0;
    int f23 = 0;
    int f24 = 0;
    int f25 = 0;
    int f26 = 0;
    int f27 = 0;
    int f28 = 0;
    int f29 = 0;
    int f30 = 0;
    int f31 = 0;
    int f32 = 0;
    int f33 = 0;
    int f34 = 0;
    int f35 = 0;
    int f36 = 0;
    int f37 = 0;
    int f38 = 0;
    int f39 = 0;
    int f40 = 0;
    int f41 = 0;
    int f42 = 0;
    int f43 = 0;
    int f44 = 0;
    int f45 = 0;
    int f46 = 0;
    int f47 = 0;
    int f48 = 0;
    int f49 = 0;
    int f50 = 0;
    int f51 = 0;
    int f52 = 0;
    int f53 = 0;
    int f54 = 0;
    int f55 = 0;
    int f56 = 0;
    int f57 = 0;
    int f58 = 0;
    int f59 = 0;
    int f60 = 0;
    int f61 = 0;
    int f62 = 0;
    int f63 = 0;
    int f64 = 0;
    int f65 = 0;
    int f66 = 0;
    int f67 = 0;
    int f68 = 0;
    int f69 = 0;
    int f70 = 0;
    int f71 = 0;
    int f72 = 0;
    int f73 = 0;
    int f74 = 0;
    int f75 = 0;
    int f76 = 0;
    int f77 = 0;
    int f78 = 0;
    int f79 = 0;
    int f80 = 0;
    int f81 = 0;
    int f82 = 0;
    int f83 = 0;
    int f84 = 0;
    int f85 = 0;
    int f86 = 0;
    int f87 = 0;
    int f88 = 0;
    int f89 = 0;
    int f90 = 0;
    int f91 = 0;
    int f92 = 0;
    int f93 = 0;
    int f94 = 0;
    int f95 = 0;
    int f96 = 0;
    int f97 = 0;
    int f98 = 0;
    int f99 = 0;
    int f100 = 0;
};
// Has to stand in the namespace of the struct for the hooks to be found by argument-dependent
// lookup. The order given here is also the order in which members are written.
TOVRANE_JSON_RECORD(Wide, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66, f67, f68, f69, f70, f71, f72, f73, f74, f75, f76, f77, f78, f79, f80, f81, f82, f83, f84, f85, f86, f87, f88, f89, f90, f91, f92, f93, f94, f95, f96, f97, f98, f99, f100)

struct Outer {
    struct Inner {
        int value = 0;
    };
    Inner inner;
};
// The inner type needs a declaration of its own, under its qualified name, because the list for
// Outer names only the member and says nothing of what is inside it.
TOVRANE_JSON_RECORD(Outer::Inner, value)
TOVRANE_JSON_RECORD(Outer, inner)

}  // namespace recordtest

namespace tovrane {
namespace {

TEST(JsonRecordTest, AHundredMembersAreDeclaredInOneList) {
    recordtest::Wide w;
    w.f1 = 1;
    w.f100 = 100;
    // The 98 members still at 0 are left out, so only the first and the last appear.
    EXPECT_EQ(JsonUtil::ToJson(w), R"({"f1":1,"f100":100})");
    // Both names lie far down the list, so expansion that stopped early would lose them. f1 is
    // absent from the text and keeps its 0.
    auto back = JsonUtil::FromJson<recordtest::Wide>(R"({"f68":68,"f100":100})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->f68, 68);
    EXPECT_EQ(back->f100, 100);
    EXPECT_EQ(back->f1, 0);
}

TEST(JsonRecordTest, NestedClassRecords) {
    recordtest::Outer o;
    o.inner.value = 4;
    EXPECT_EQ(JsonUtil::ToJson(o), R"({"inner":{"value":4}})");
    // A string where an int belongs does not fail the whole record: the read succeeds and the
    // member keeps its default.
    auto back = JsonUtil::FromJson<recordtest::Outer>(R"({"inner":{"value":"x"}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inner.value, 0);
}

}  // namespace
}  // namespace tovrane
