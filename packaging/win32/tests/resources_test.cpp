// Reads the resources back from the built program the way Windows does, with the loader's own
// functions: the manifest, the version record, and the icon at each of its sizes.
// Usage: resources_test <program.exe> [GoogleTest options]
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program/program.hpp"
#include "tests/icon_drawing.hpp"
#include "win32/resource_ids.hpp"

namespace {

std::wstring programPath;

// The program's resources, loaded as data: nothing of it runs.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExW(programPath.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot load the program's resources";
    }
    void TearDown() override {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }

    std::string_view resource(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(module, name, type);
        if (found == nullptr) {
            return {};
        }
        return {static_cast<const char*>(LockResource(LoadResource(module, found))),
                SizeofResource(module, found)};
    }

    HMODULE module = nullptr;
};

TEST_F(ResourcesTest, manifest_asks_for_common_controls_6_per_monitor_dpi_utf8_and_windows_7_on) {
    const std::string_view manifest = resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    ASSERT_FALSE(manifest.empty());
    for (const std::string_view expected : {
             R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
             ">PerMonitorV2</dpiAwareness>",
             ">true/pm</dpiAware>",
             ">UTF-8</activeCodePage>",
             // Windows 7, 8, 8.1, and 10 and 11
             R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",
             R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",
             R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",
             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
             R"(level="asInvoker")",
         }) {
        EXPECT_NE(manifest.find(expected), std::string_view::npos) << expected;
    }
}

std::wstring wide(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(VersionRecord, holds_the_project_version_and_names) {
    std::vector<std::byte> record(GetFileVersionInfoSizeW(programPath.c_str(), nullptr));
    ASSERT_FALSE(record.empty());
    ASSERT_TRUE(GetFileVersionInfoW(programPath.c_str(), 0, record.size(), record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::array<int, 4> version{KADENZO_VERSION_NUMBERS};
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(version[0] << 16 | version[1]));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(version[2] << 16 | version[3]));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* languages = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&languages), &length));
    // English (United States) and Dutch (Netherlands), both in UTF-16.
    ASSERT_EQ(length, 8U);
    EXPECT_EQ((std::array{languages[0], languages[1], languages[2], languages[3]}),
              (std::array<WORD, 4>{0x0409, 1200, 0x0413, 1200}));

    namespace program = kadenzo::program;
    const std::array<std::pair<const wchar_t*, std::string>, 9> strings{{
        {L"FileVersion", KADENZO_VERSION_TEXT},
        {L"ProductVersion", KADENZO_VERSION_TEXT},
        {L"CompanyName", std::string(program::maker)},
        {L"ProductName", std::string(program::name)},
        {L"InternalName", std::string(program::name)},
        {L"OriginalFilename", std::string(program::name) + ".exe"},
        {L"Comments", std::string(program::description)},
        {L"FileDescription", std::string(program::name)},
        {L"LegalCopyright", KADENZO_COPYRIGHT},
    }};
    for (const auto& [name, expected] : strings) {
        wchar_t* value = nullptr;
        const std::wstring path = L"\\StringFileInfo\\040904B0\\" + std::wstring(name);
        ASSERT_TRUE(
            VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
            << path;
        EXPECT_EQ(std::wstring(value), wide(expected)) << path;
    }
}

#pragma pack(push, 2)
struct GroupIconEntry {  // GRPICONDIRENTRY
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ResourcesTest, icon_group_holds_every_size_windows_asks_for) {
    const std::string_view group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_PROGRAM));
    ASSERT_GE(group.size(), 6U);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    ASSERT_EQ(group.size(), 6 + count * sizeof(GroupIconEntry));
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        GroupIconEntry entry{};
        std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
        sizes.push_back(entry.width == 0 ? 256 : entry.width);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bitsPerPixel, 32);
    }
    EXPECT_EQ(sizes, (std::vector{16, 20, 24, 32, 40, 48, 64, 256}));
}

// Where the icon leaves the ground it is drawn on showing: a colour the icon does not use.
constexpr std::uint32_t ground = 0xff00ff;

// The icon as Windows draws it at `size` pixels on the ground: rows top-down, each pixel 0xRRGGBB.
std::vector<std::uint32_t> iconPixels(HMODULE module, int size) {
    auto* icon = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        return {};
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(target, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::fill_n(static_cast<std::uint32_t*>(bits), pixels.size(), ground);
    HGDIOBJ previous = SelectObject(target, bitmap);
    DrawIconEx(target, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof pixels[0]);
    for (std::uint32_t& pixel : pixels) {
        pixel &= 0xffffff;
    }
    SelectObject(target, previous);
    DeleteObject(bitmap);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);
    DestroyIcon(icon);
    return pixels;
}

// The 256 pixel image is stored another way than the 32 pixel one (PNG, not a bitmap); drawn, it
// must be the small one with each pixel an 8 x 8 block.
TEST_F(ResourcesTest, icon_at_256_pixels_is_the_32_pixel_icon_eight_times_enlarged) {
    const std::vector<std::uint32_t> small = iconPixels(module, 32);
    const std::vector<std::uint32_t> large = iconPixels(module, 256);
    ASSERT_EQ(small.size(), 32U * 32);
    ASSERT_EQ(large.size(), 256U * 256);
    int differences = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            differences += large[y * 256 + x] != small[y / 8 * 32 + x / 8];
        }
    }
    EXPECT_EQ(differences, 0);
    // The picture is not empty.
    EXPECT_NE(std::count(small.begin(), small.end(), ground), 32 * 32);
}

// The drawings (tests/icon_drawing.hpp): below 32 pixels a drawing for each size; from 32 up the
// one of 32 pixels.
using Drawing = std::span<const std::string_view>;

// The letter of a pixel drawn on the ground: '.' where the ground shows.
char letterOf(std::uint32_t pixel) {
    return pixel == ground ? '.' : kadenzo::testing::letterOf(pixel);
}

// Which row (or column) of its drawing row `i` of an image shows.
int same(int i) {
    return i;
}
// At 40 pixels every third of four rows shows twice.
int atForty(int i) {
    return i / 5 * 4 + std::array{0, 1, 2, 2, 3}[i % 5];
}
// At 48 pixels every second of two rows shows twice.
int atFortyEight(int i) {
    return i / 3 * 2 + (i % 3 != 0);
}
int atSixtyFour(int i) {
    return i / 2;
}
int atTwoHundredFiftySix(int i) {
    return i / 8;
}

struct IconCase {
    int size;
    Drawing drawing;
    int (*rowOf)(int);
};

TEST_F(ResourcesTest, icon_at_each_size_is_its_drawing) {
    using namespace kadenzo::testing;
    const std::array<IconCase, 8> cases{{
        {16, iconDrawing16, same},
        {20, iconDrawing20, same},
        {24, iconDrawing24, same},
        {32, iconDrawing, same},
        {40, iconDrawing, atForty},
        {48, iconDrawing, atFortyEight},
        {64, iconDrawing, atSixtyFour},
        {256, iconDrawing, atTwoHundredFiftySix},
    }};
    for (const IconCase& row : cases) {
        const std::vector<std::uint32_t> pixels = iconPixels(module, row.size);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(row.size) * row.size) << row.size;
        std::vector<std::string> shown;
        std::vector<std::string> expected;
        for (int y = 0; y < row.size; ++y) {
            std::string& shownRow = shown.emplace_back();
            std::string& expectedRow = expected.emplace_back();
            for (int x = 0; x < row.size; ++x) {
                shownRow += letterOf(pixels[static_cast<std::size_t>(y) * row.size + x]);
                expectedRow += row.drawing[row.rowOf(y)][row.rowOf(x)];
            }
        }
        EXPECT_EQ(shown, expected) << row.size << " pixels";
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("Usage: resources_test <program.exe> [GoogleTest options]\n", stderr);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
