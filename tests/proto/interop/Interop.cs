// The .NET side of the payload interop check. Builds the sample records, writes them
// with the standard BinaryFormatter, reads back what our codec wrote, and emits the
// golden payloads the C++ tests replay without a .NET runtime.
//
//   interop gen DIR          DIR/<case>.bin (BinaryFormatter bytes) and DIR/<case>.json
//                            (the values in steelswarm-proto's JSON form), DIR/cases.txt
//   interop check DIR        deserialises DIR/<case>.ours.bin and compares with the case
//   interop header FILE      the C++ header with every case's bytes and values
//   interop read FILE        what .NET reads from a payload file, printed as JSON (or
//                            "rejected: why"), to compare our reader on any input
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Protocol.Dto;

static class Interop
{
    class Case
    {
        public string Name;
        public object Value;
        // False where the standard writer shares a string: our writer writes fresh ones.
        public bool WriterIdentical = true;
        // False where one record is referred to twice: the JSON form cannot say so.
        public bool JsonKeepsIdentity = true;
    }

    // A string object of its own, so the writer cannot share it with an equal literal.
    static string S(string s) { return s.Length == 0 ? "" : new string(s.ToCharArray()); }

    static 排行榜基础数据 Entry(int i)
    {
        return new 排行榜基础数据 { id = i, name = S("玩家" + i), 分数 = 1000 - i, 游戏时间 = 60 * i, 载具id = i % 6, 平台 = S(i % 2 == 0 ? "PC" : "安卓"), 游戏模式 = i % 6 };
    }

    static 排行榜详细数据 Detail(int i)
    {
        return new 排行榜详细数据 { 困难等级 = 12 + i, 困难进度 = 37, 金钱 = 123456, 游戏版本 = S("1.2." + i), id = 7 + i, name = S("钢铁" + i), 分数 = 1249, 游戏时间 = 3600, 载具id = 3, 平台 = S("安卓"), 游戏模式 = 1 };
    }

    static 排行榜基础数据[] Page(int length, Func<int, bool> isNull)
    {
        var page = new 排行榜基础数据[length];
        for (int i = 0; i < length; ++i) page[i] = isNull(i) ? null : Entry(i);
        return page;
    }

    static List<Case> Cases()
    {
        var cases = new List<Case>();
        Action<string, object> add = (n, v) => cases.Add(new Case { Name = n, Value = v });

        add("game_info_chinese", new 游戏信息 { 游戏版本 = S("版本 1.2.3 正式版") });
        add("game_info_null", new 游戏信息());
        add("game_info_empty", new 游戏信息 { 游戏版本 = "" });
        add("game_info_astral", new 游戏信息 { 游戏版本 = S("\U00020000\U0001F600 \U0001D11E 𠮷野家") });
        add("server_reply_min", new 服务器返回信息 { 响应代码 = int.MinValue, 标题 = S("系统公告"), 信息 = S("服务器将于今晚维护，请提前下线。") });
        add("server_reply_max", new 服务器返回信息 { 响应代码 = int.MaxValue, 标题 = null, 信息 = "" });
        add("entry", Entry(5));
        add("entry_extremes", new 排行榜基础数据 { id = int.MaxValue, name = S("A"), 分数 = int.MinValue, 游戏时间 = -1, 载具id = 0, 平台 = null, 游戏模式 = int.MaxValue });
        add("detail", Detail(1));
        add("detail_request", new 排行榜详细数据 { 载具id = 2, 游戏模式 = 4, 游戏版本 = S("0.9.7") });
        add("passive_item", new 排行榜数据_被动道具(10001, 3));
        add("record_full", new 排行榜玩家战绩
        {
            数据 = Detail(2),
            武器列表 = new[] { 11, 21, 34, 144 },
            僚机武器列表 = new[] { int.MinValue, -1, 0, int.MaxValue },
            被动道具 = new[] { new 排行榜数据_被动道具(10001, 2), null, new 排行榜数据_被动道具(10020, 1), null, null, new 排行榜数据_被动道具(10033, 7) },
        });
        add("record_empty", new 排行榜玩家战绩 { 数据 = new 排行榜详细数据(), 武器列表 = new int[0], 僚机武器列表 = new int[0], 被动道具 = new 排行榜数据_被动道具[0] });
        add("record_null", new 排行榜玩家战绩());
        add("announcement_long", new 公告 { 内容 = S(string.Concat(Enumerable.Repeat("欢迎来到游戏！新版本加入了无尽梦魇模式。", 40))) });
        add("announcement_huge", new 公告 { 内容 = S(string.Concat(Enumerable.Repeat("公告😀", 1700))) });
        add("feedback", new 反馈数据 { 类型 = 2, 内容 = S("炮台合成后\"射速\"不对\n\t第二行"), 名称 = S("测试玩家"), 游戏版本 = S("1.0.4") });
        add("sponsor_base", new 赞助基础数据 { id = 1, 名称 = S("赞助者"), 数值 = 50, 留言 = S("加油！") });
        add("sponsor_detail", new 赞助详细数据 { id = 2, 名称 = S("老板"), 数值 = int.MaxValue, 留言 = null });
        add("activity_local", new 动态数据 { time = new DateTime(2026, 12, 23, 21, 30, 15, 123, DateTimeKind.Local).AddTicks(4567) });
        add("activity_utc", new 动态数据 { time = new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Utc) });
        add("activity_max_no_kind", new 动态数据 { time = DateTime.MaxValue });
        add("activity_min", new 动态数据 { time = DateTime.MinValue });
        add("page_empty", new 排行榜基础数据[0]);
        add("page_100", Page(100, i => false));
        add("page_null_1", Page(3, i => i == 1));
        add("page_null_2", Page(4, i => i == 1 || i == 2));
        add("page_null_255", Page(257, i => i > 0 && i < 256));
        add("page_null_256", Page(258, i => i > 0 && i < 257));
        add("page_null_300_lead", Page(301, i => i < 300));
        add("page_all_null", Page(5, i => true));
        add("page_trailing_null", Page(2, i => i == 1));
        add("page_details", new 排行榜基础数据[] { Detail(1), Entry(2), null, Detail(3) });
        var shared = Entry(9);
        cases.Add(new Case { Name = "page_shared_entry", Value = new 排行榜基础数据[] { shared, Entry(10), shared }, JsonKeepsIdentity = false });
        var again = Entry(11);
        cases.Add(new Case { Name = "page_shared_adjacent", Value = new 排行榜基础数据[] { again, again, Entry(12), again, null, again }, JsonKeepsIdentity = false });
        var item = new 排行榜数据_被动道具(10005, 9);
        cases.Add(new Case { Name = "record_shared_item", Value = new 排行榜玩家战绩 { 被动道具 = new[] { item, null, item } }, JsonKeepsIdentity = false });
        add("record_data_null", new 排行榜玩家战绩 { 武器列表 = new[] { 41 }, 被动道具 = new 排行榜数据_被动道具[] { null } });
        add("page_trailing_null_300", Page(301, i => i > 0));
        add("control_characters", new 服务器返回信息 { 响应代码 = 5, 标题 = S("a\0b\u0001\u001f\u007f"), 信息 = S("\uFEFF\uFFFF\uFFFD\u00E9\u0800") });
        add("sponsor_list", new 赞助详细数据[] { new 赞助详细数据 { id = 1, 名称 = S("甲"), 数值 = 10, 留言 = S("一") }, null, new 赞助详细数据 { id = 3, 名称 = S("丙"), 数值 = 30, 留言 = "" } });
        add("sponsor_list_empty", new 赞助详细数据[0]);
        add("root_string", S("只有一个字符串"));
        add("root_ints", new[] { 1, -2, int.MinValue, int.MaxValue });
        // An interned literal used twice: the standard writer refers to the first copy.
        cases.Add(new Case { Name = "shared_strings", Value = new 反馈数据 { 类型 = 1, 内容 = "同一个", 名称 = "同一个", 游戏版本 = "同一个" }, WriterIdentical = false });
        // "" is one interned object: the standard writer refers to it the second time.
        cases.Add(new Case { Name = "shared_empty_strings", Value = new 服务器返回信息 { 响应代码 = 3, 标题 = "", 信息 = "" }, WriterIdentical = false });
        return cases;
    }

    static FieldInfo[] Members(Type t)
    {
        return FormatterServices.GetSerializableMembers(t).Cast<FieldInfo>().ToArray();
    }

    // ---- JSON exactly as steelswarm-proto prints it (compact, members in stream order) ----

    static void JsonString(StringBuilder o, string s)
    {
        o.Append('"');
        foreach (char c in s)
        {
            if (c == '"') o.Append("\\\"");
            else if (c == '\\') o.Append("\\\\");
            else if (c == '\b') o.Append("\\b");
            else if (c == '\f') o.Append("\\f");
            else if (c == '\n') o.Append("\\n");
            else if (c == '\r') o.Append("\\r");
            else if (c == '\t') o.Append("\\t");
            else if (c < 0x20) o.AppendFormat("\\u{0:x4}", (int)c);
            else o.Append(c);
        }
        o.Append('"');
    }

    static void Json(StringBuilder o, object v)
    {
        if (v == null) { o.Append("null"); return; }
        if (v is int) { o.Append((int)v); return; }
        if (v is string) { JsonString(o, (string)v); return; }
        if (v is DateTime)
        {
            var t = (DateTime)v;
            o.Append("{\"$type\":\"System.DateTime\",\"ticks\":").Append(t.Ticks).Append(",\"kind\":\"").Append(t.Kind).Append("\"}");
            return;
        }
        if (v is int[]) { o.Append('[').Append(string.Join(",", (int[])v)).Append(']'); return; }
        if (v is Array)
        {
            o.Append("{\"$type\":\"").Append(v.GetType().FullName).Append("\",\"$values\":[");
            bool first = true;
            foreach (var e in (Array)v) { if (!first) o.Append(','); first = false; Json(o, e); }
            o.Append("]}");
            return;
        }
        o.Append("{\"$type\":\"").Append(v.GetType().FullName).Append('"');
        foreach (var f in Members(v.GetType())) { o.Append(','); JsonString(o, f.Name); o.Append(':'); Json(o, f.GetValue(v)); }
        o.Append('}');
    }

    // ---- comparison of what .NET read with what the case holds ----

    static string Diff(object want, object got, string at)
    {
        if (want == null || got == null) return want == got ? null : at + ": " + (want == null ? "null" : "a value") + " expected, got " + (got == null ? "null" : "a value");
        if (want.GetType() != got.GetType()) return at + ": " + want.GetType() + " expected, got " + got.GetType();
        if (want is DateTime)
        {
            var a = (DateTime)want; var b = (DateTime)got;
            return a.Ticks == b.Ticks && a.Kind == b.Kind ? null : at + ": " + a.Ticks + "/" + a.Kind + " expected, got " + b.Ticks + "/" + b.Kind;
        }
        if (want is int || want is string) return want.Equals(got) ? null : at + ": \"" + want + "\" expected, got \"" + got + "\"";
        if (want is Array)
        {
            var a = (Array)want; var b = (Array)got;
            if (a.Length != b.Length) return at + ": length " + a.Length + " expected, got " + b.Length;
            for (int i = 0; i < a.Length; ++i) { var d = Diff(a.GetValue(i), b.GetValue(i), at + "[" + i + "]"); if (d != null) return d; }
            return null;
        }
        foreach (var f in Members(want.GetType())) { var d = Diff(f.GetValue(want), f.GetValue(got), at + "." + f.Name); if (d != null) return d; }
        return null;
    }

    // ---- the C++ header ----

    class CppEmitter
    {
        public StringBuilder Body = new StringBuilder();
        Dictionary<object, string> names = new Dictionary<object, string>(new RefEq());
        int next;

        class RefEq : IEqualityComparer<object>
        {
            public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
            public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
        }

        public static string Str(string s)
        {
            var bytes = Encoding.UTF8.GetBytes(s);
            var o = new StringBuilder("std::string(\"");
            foreach (var b in bytes)
            {
                if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == ' ' || b == '.') o.Append((char)b);
                else o.Append('\\').Append(Convert.ToString(b, 8).PadLeft(3, '0'));
            }
            return o.Append("\", ").Append(bytes.Length).Append(')').ToString();
        }

        public static string Int(int v) { return v == int.MinValue ? "(-2147483647 - 1)" : v.ToString(); }

        static string Ints(int[] a) { return "std::vector<int32_t>{" + string.Join(", ", a.Select(Int)) + "}"; }

        // An expression for a member value; records and arrays become local variables first.
        public string Value(object v, Type declared)
        {
            if (declared == typeof(int)) return Int((int)v);
            if (declared == typeof(DateTime))
            {
                var t = (DateTime)v;
                return "Dto::DateTime{" + t.Ticks + ", Dto::DateTimeKind::" + t.Kind + "}";
            }
            if (v == null) return declared == typeof(string) ? "Dto::String{}" : declared == typeof(int[]) ? "Dto::Int32Array{}" : declared.IsArray ? "std::nullopt" : "nullptr";
            if (declared == typeof(string)) return Str((string)v);
            if (declared == typeof(int[])) return Ints((int[])v);
            if (declared.IsArray) return RecordArray((Array)v);
            return Record(v);
        }

        public string RecordArray(Array a)
        {
            var name = "a" + next++;
            Body.Append("  RecordArray<Dto::").Append(a.GetType().GetElementType().Name).Append("> ").Append(name).Append(";\n");
            int nulls = 0;
            foreach (var e in a)
            {
                if (e == null) { ++nulls; continue; }
                if (nulls > 0) Body.Append("  ").Append(name).Append(".resize(").Append(name).Append(".size() + ").Append(nulls).Append(");\n");
                nulls = 0;
                var r = Record(e);
                Body.Append("  ").Append(name).Append(".push_back(").Append(r).Append(");\n");
            }
            if (nulls > 0) Body.Append("  ").Append(name).Append(".resize(").Append(name).Append(".size() + ").Append(nulls).Append(");\n");
            return name;
        }

        public string Record(object r)
        {
            string name;
            if (names.TryGetValue(r, out name)) return name;
            var assigns = new List<string>();
            foreach (var f in Members(r.GetType())) assigns.Add(f.Name + " = " + Value(f.GetValue(r), f.FieldType));
            name = "r" + next++;
            names[r] = name;
            Body.Append("  auto ").Append(name).Append(" = std::make_shared<Dto::").Append(r.GetType().Name).Append(">();\n");
            foreach (var a in assigns) Body.Append("  ").Append(name).Append("->").Append(a).Append(";\n");
            return name;
        }
    }

    static string RootExpression(CppEmitter e, object v)
    {
        if (v is string) return "Payload(std::in_place_type<std::string>, " + CppEmitter.Str((string)v) + ")";
        if (v is int[]) return "Payload(std::in_place_type<std::vector<int32_t>>, std::vector<int32_t>{" + string.Join(", ", ((int[])v).Select(CppEmitter.Int)) + "})";
        if (v is Array) return "Payload(std::in_place_type<RecordArray<Dto::" + v.GetType().GetElementType().Name + ">>, " + e.RecordArray((Array)v) + ")";
        return "Payload(std::in_place_type<Dto::" + v.GetType().Name + ">, *" + e.Record(v) + ")";
    }

    static byte[] Serialize(object v)
    {
        using (var m = new MemoryStream()) { new BinaryFormatter().Serialize(m, v); return m.ToArray(); }
    }

    static int Main(string[] args)
    {
        if (args.Length != 2) { Console.Error.WriteLine("usage: interop gen|check|header PATH"); return 2; }
        var cases = Cases();
        var utf8 = new UTF8Encoding(false);
        if (args[0] == "gen")
        {
            Directory.CreateDirectory(args[1]);
            var list = new StringBuilder();
            foreach (var c in cases)
            {
                File.WriteAllBytes(Path.Combine(args[1], c.Name + ".bin"), Serialize(c.Value));
                var j = new StringBuilder(); Json(j, c.Value);
                File.WriteAllText(Path.Combine(args[1], c.Name + ".json"), j.ToString() + "\n", utf8);
                list.Append(c.Name).Append(!c.WriterIdentical ? " shared" : !c.JsonKeepsIdentity ? " identity" : " identical").Append('\n');
            }
            File.WriteAllText(Path.Combine(args[1], "cases.txt"), list.ToString(), utf8);
            return 0;
        }
        if (args[0] == "check")
        {
            int bad = 0;
            foreach (var c in cases)
            {
                string why;
                try
                {
                    using (var f = File.OpenRead(Path.Combine(args[1], c.Name + ".ours.bin")))
                        why = Diff(c.Value, new BinaryFormatter().Deserialize(f), c.Name);
                }
                catch (Exception ex) { why = c.Name + ": " + ex.GetType().Name + ": " + ex.Message; }
                if (why != null) { ++bad; Console.WriteLine("FAIL " + why); }
                else Console.WriteLine("ok   " + c.Name + " (read by .NET)");
            }
            return bad == 0 ? 0 : 1;
        }
        if (args[0] == "header")
        {
            var o = new StringBuilder();
            o.Append("// Generated by tests/proto/interop (interop header): payloads written by the\n");
            o.Append("// standard .NET BinaryFormatter for the protocol records, and the values they hold.\n");
            o.Append("// Regenerate with scripts/interop-test --update; do not edit by hand.\n");
            o.Append("#pragma once\n#include <cstdint>\n#include <memory>\n#include <ostream>\n#include <span>\n#include <string>\n#include <string_view>\n#include <vector>\n\n");
            o.Append("#include \"proto/codec/Payload.h\"\n\nnamespace golden {\n\nusing namespace Protocol;\n\n");
            foreach (var c in cases)
            {
                var bytes = Serialize(c.Value);
                o.Append("inline constexpr uint8_t ").Append(c.Name).Append("_bytes[] = {");
                for (int i = 0; i < bytes.Length; ++i) { if (i % 24 == 0) o.Append("\n    "); o.Append("0x").Append(bytes[i].ToString("X2")).Append(','); }
                o.Append("\n};\n\ninline Payload ").Append(c.Name).Append("_value() {\n");
                var e = new CppEmitter();
                var root = RootExpression(e, c.Value);
                o.Append(e.Body).Append("  return ").Append(root).Append(";\n}\n\n");
            }
            o.Append("struct Sample {\n  std::string_view name;\n  std::span<const uint8_t> bytes;\n  Payload (*value)();\n");
            o.Append("  /// False where the standard writer shares an interned string that our writer writes afresh.\n  bool writer_identical;\n};\n\n");
            o.Append("/// Failure messages name the sample instead of dumping its bytes.\n");
            o.Append("inline void PrintTo(const Sample& s, std::ostream* os) { *os << s.name; }\n\n");
            o.Append("inline const std::vector<Sample>& samples() {\n  static const std::vector<Sample> all = {\n");
            foreach (var c in cases)
                o.Append("      {\"").Append(c.Name).Append("\", ").Append(c.Name).Append("_bytes, ").Append(c.Name).Append("_value, ").Append(c.WriterIdentical ? "true" : "false").Append("},\n");
            o.Append("  };\n  return all;\n}\n\n}  // namespace golden\n");
            File.WriteAllText(args[1], o.ToString(), utf8);
            return 0;
        }
        if (args[0] == "read")
        {
            try
            {
                using (var f = File.OpenRead(args[1]))
                {
                    var value = new BinaryFormatter().Deserialize(f);
                    if (f.Position != f.Length) { Console.WriteLine("rejected: bytes after the end of the payload"); return 1; }
                    var j = new StringBuilder(); Json(j, value);
                    Console.OutputEncoding = utf8;
                    Console.WriteLine(j.ToString());
                }
                return 0;
            }
            catch (Exception ex) { Console.WriteLine("rejected: " + ex.GetType().Name + ": " + ex.Message); return 1; }
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
