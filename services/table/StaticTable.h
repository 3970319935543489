#pragma once
// A key/value table's settings declared once: a list of (type, name, default…) entries, from which
// the key constants (`<Static>Key::name`, the text "name"), the values with their defaults
// (`<Static>::Values`) and the read of the parsed table (`ReadStaticFields`, StaticFieldReader.h)
// all follow, in the list's order.
//
//     #define MY_SETTINGS(X) X(int, PpOpen, 200) X(std::vector<int>, Range, 100, 500)
//     TOVRANE_STATIC_TABLE(MyVOStatic, MY_SETTINGS)
//
// Comments inside such a list are /* … */: a line comment would swallow the line joined to it.
#include <string>
#include <string_view>
#include <vector>

#define TOVRANE_STATIC_KEY(type, name, ...) static constexpr const char* name = #name;
#define TOVRANE_STATIC_VALUE(type, name, ...) type name{__VA_ARGS__};
#define TOVRANE_STATIC_VISIT(type, name, ...) visit(std::string_view(#name), name);

// The table's `<Static>Key` constants and `<Static>` with its `Values`, their process-wide copy
// (`values()`), the read (`InitStaticField`) and the way back to the defaults (`ResetDefaults`).
#define TOVRANE_STATIC_TABLE(Static, FIELDS)                 \
    struct Static##Key {                                     \
        FIELDS(TOVRANE_STATIC_KEY)                           \
    };                                                       \
    struct Static {                                          \
        struct Values {                                      \
            FIELDS(TOVRANE_STATIC_VALUE)                     \
            /* visit(key, field) for each setting in order */ \
            template <class Visit>                           \
            void ForEachField(Visit&& visit) {               \
                FIELDS(TOVRANE_STATIC_VISIT)                 \
            }                                                \
        };                                                   \
        static Values& values();                             \
        static void InitStaticField();                       \
        /* Back to the built-in defaults (tests, restart). */ \
        static void ResetDefaults();                         \
    };
