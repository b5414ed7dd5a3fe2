// The .NET side of the codec comparison (scripts/bench-codec): the standard
// BinaryFormatter of the runtime it runs on, serialising and deserialising the same
// records as the golden payloads. Each golden payload is read once to get the object
// graph, checked to serialise back to the very same bytes, then both directions are
// timed. The formatter and the output stream are reused, which is the formatter's best
// case; every decode gets a fresh reader over the bytes, as a received packet would.
//
//   codec_bench.exe GOLDEN_DIR NAME...   prints "NAME encode_ns decode_ns" per payload
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;

static class CodecBench
{
    const double RoundSeconds = 0.25;
    const int Rounds = 5;

    // Nanoseconds per call of op: the median of a few rounds of about RoundSeconds each.
    static double Time(Action op)
    {
        for (int i = 0; i < 200; ++i) op();  // warm the JIT and the formatter's type caches
        long n = 1;
        var sw = Stopwatch.StartNew();
        while (true)
        {
            sw.Restart();
            for (long i = 0; i < n; ++i) op();
            if (sw.Elapsed.TotalSeconds >= RoundSeconds / 8) break;
            n *= 2;
        }
        n = Math.Max(1, (long)(n * RoundSeconds / sw.Elapsed.TotalSeconds));
        var rounds = new List<double>();
        for (int r = 0; r < Rounds; ++r)
        {
            sw.Restart();
            for (long i = 0; i < n; ++i) op();
            rounds.Add(sw.Elapsed.TotalMilliseconds * 1e6 / n);
        }
        rounds.Sort();
        return rounds[Rounds / 2];
    }

    static int Main(string[] args)
    {
        if (args.Length < 2) { Console.Error.WriteLine("usage: codec_bench.exe GOLDEN_DIR NAME..."); return 2; }
        var formatter = new BinaryFormatter();
        foreach (var name in args.Skip(1))
        {
            var bytes = File.ReadAllBytes(Path.Combine(args[0], name + ".bin"));
            object value = formatter.Deserialize(new MemoryStream(bytes));
            var output = new MemoryStream();
            formatter.Serialize(output, value);
            if (!output.ToArray().SequenceEqual(bytes))
            {
                Console.Error.WriteLine(name + ": the formatter writes other bytes than the golden payload");
                return 1;
            }
            double encode = Time(() => { output.SetLength(0); formatter.Serialize(output, value); });
            object sink = null;
            double decode = Time(() => { sink = formatter.Deserialize(new MemoryStream(bytes, false)); });
            GC.KeepAlive(sink);
            Console.WriteLine(name + " " + encode.ToString("F1") + " " + decode.ToString("F1"));
        }
        return 0;
    }
}
