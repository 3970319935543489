// The store on its own and the one transaction of each message.
#include <sqlite3.h>

#include <fstream>

#include "server/PlayerStore.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

TEST(PlayerStoreTest, FileThatIsNoStoreIsRefusedAndLeftAsItIs) {
    TempDir dir;
    const auto file = dir.path() / "players.sqlite";
    // A SQLite file begins with a fixed header text, which a run of 4096 'j' cannot match, so no
    // part of this passes for a database.
    const std::string junk(4096, 'j');
    { std::ofstream(file, std::ios::binary) << junk; }
    // The stream above sits in a block of its own, so its destructor has flushed and closed the
    // file before the store reads it.
    PlayerStore store;
    std::string why;
    EXPECT_FALSE(store.Open(file, why));
    EXPECT_FALSE(why.empty());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);

    // The same file again, this time through the server. It is given only the directory, so it has
    // to look for players.sqlite there itself, and Start must fail with a reason.
    ServerOptions options;
    options.dataDir = dir.path();
    GameServer server(options);
    EXPECT_FALSE(server.Start(why));
    EXPECT_NE(why.find("cannot be used"), std::string::npos);
}

// Binary mode keeps line-end bytes from being translated. A file that cannot be opened gives an
// empty string, since the iterator is then at its end from the start.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs sql on the file, which sqlite3_open creates if it is not there, so the helper can make a
// database or alter one. A failed ASSERT returns from this helper only, and the calling test
// carries on with the failure recorded.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program's database given as the store: refused by name, and not one byte of it changes.
TEST(PlayerStoreTest, ForeignDatabaseWithoutTheServersMarkIsRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        const char* sql;
        const char* why;
    };
    // Each case lacks the mark in another way: foreign tables with no application_id set, a
    // foreign application_id with no tables at all, and a table called players under user_version
    // 7. The last shows that a familiar table name alone does not let a file in.
    const Case cases[] = {
        {"tables of its own", "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes (text) VALUES ('keep me');",
         "without this server's mark"},
        {"an empty one of another program", "PRAGMA application_id = 1234;", "another program"},
        {"the server's table names, no mark", "PRAGMA user_version = 7; CREATE TABLE players (uid TEXT);",
         "without this server's mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.path() / "players.sqlite";
        MakeDatabase(file, c.sql);
        const std::string before = FileBytes(file);
        ServerOptions options;
        options.dataDir = dir.path();
        GameServer server(options);
        std::string why;
        EXPECT_FALSE(server.Start(why));
        EXPECT_NE(why.find("cannot be used"), std::string::npos) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(FileBytes(file), before);
        // A leftover rollback journal would mean that a write to the foreign file had been
        // started.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "players.sqlite-journal"));
    }
}

// A new file gets the mark and opens again; a store of this server from before the mark is kept.
TEST(PlayerStoreTest, NewAndEarlierStoresOfThisServerOpen) {
    TempDir dir;
    const auto file = dir.path() / "players.sqlite";
    std::string why;
    {
        // Each store lives in its own block, so the file is closed before the next one opens it
        // and device-1 can only come from disk.
        PlayerStore store;
        ASSERT_TRUE(store.Open(file, why)) << why;
        store.Begin();
        store.Create("device-1", 1);
        store.Commit();
    }
    {
        PlayerStore store;
        ASSERT_TRUE(store.Open(file, why)) << why;
        EXPECT_TRUE(store.FindByDevice("device-1").has_value());
    }
    // An earlier store: the same tables at schema 1, no mark.
    MakeDatabase(file, "PRAGMA application_id = 0;");
    PlayerStore store;
    ASSERT_TRUE(store.Open(file, why)) << why;
    EXPECT_TRUE(store.FindByDevice("device-1").has_value());
}

// Feeds messages straight to a router over a real store file, with no network. The constructor
// logs a player in, so every test starts with a stored uid.
class RouterTest : public ::testing::Test {
protected:
    RouterTest() {
        options.clock = [] { return std::int64_t{1767225600}; };
        std::string why;
        // ASSERT macros cannot be used in a constructor, so a failed open is thrown and fails the
        // test.
        if (!store.Open(dir.path() / "players.sqlite", why)) throw std::runtime_error(why);
        AddAllHandlers(router);
        auto out = router.Handle(client, json{{"type", "C2S_reg_login"}, {"data", {{"crypt_info", {{"aid", "d"}}}}}});
        uid = out.at(0).message["data"]["uid"];
    }
    double Usd() { return store.FindByUid(uid)->usd; }

    // The order of these members matters: the store and options exist before the router that takes
    // them, and dir is destroyed after the store that has its file open there.
    TempDir dir;
    ServerOptions options;
    PlayerStore store;
    MessageRouter router{store, options};
    ClientState client;
    std::string uid;
};

TEST_F(RouterTest, HandlerThatFailsHalfwayLeavesNothingStored) {
    // Two writes succeed before the throw, so both the balance and the preference have to be
    // undone.
    router.Add("C2S_test_half", [](HandlerContext& ctx) {
        ctx.store.SetUsd(ctx.client.uid, 99);
        ctx.store.PutPreference(ctx.client.uid, "highScore", "7");
        throw StoreError("disk went away");
    });
    auto out = router.Handle(client, json{{"type", "C2S_test_half"}, {"id", 3}});
    ASSERT_EQ(out.size(), 1u);
    // The client sees a general error, not the exception's text, and still gets its own id back.
    EXPECT_EQ(out[0].message, json({{"type", "S2C_test_half"}, {"id", 3}, {"err", "SERVER ERROR"}}));
    EXPECT_DOUBLE_EQ(Usd(), 0);
    EXPECT_TRUE(store.GetPreferences(uid).empty());
}

TEST_F(RouterTest, RefusalAfterAWriteRollsItBack) {
    router.Add("C2S_test_refuse", [](HandlerContext& ctx) {
        ctx.store.SetUsd(ctx.client.uid, 50);
        ctx.Refuse("NO");
    });
    auto out = router.Handle(client, json{{"type", "C2S_test_refuse"}});
    EXPECT_EQ(out.at(0).message["err"], "NO");
    EXPECT_DOUBLE_EQ(Usd(), 0);
    // The store goes on taking messages.
    router.Handle(client, json{{"type", "C2S_update_usd"}, {"data", {{"change", 2}}}});
    // The sum is 2 and not 52: the refused 50 is gone, and the rolled-back transaction is closed,
    // so this message could store its change.
    EXPECT_DOUBLE_EQ(Usd(), 2);
}

TEST_F(RouterTest, LoginThatFailsToStoreLeavesTheConnectionLoggedOut) {
    // The fixture's client is already logged in, so the test needs a connection state of its own.
    ClientState fresh;
    router.Add("C2S_test_login", [](HandlerContext& ctx) {
        ctx.client.uid = "someone";
        ctx.client.loggedIn = true;
        throw StoreError("commit failed");
    });
    router.Handle(fresh, json{{"type", "C2S_test_login"}});
    // A database rollback does not reach ClientState, so the router has to put back what the
    // handler set there.
    EXPECT_FALSE(fresh.loggedIn);
    EXPECT_EQ(router.Handle(fresh, json{{"type", "C2S_info"}}).at(0).message["err"], "NOT LOGGED IN");
}

}  // namespace
}  // namespace tovrane::server::test
