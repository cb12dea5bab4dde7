// The browser baseline (package.json's "browserslist", the oldest engines the page supports): the
// page's own scripts may use no syntax and no built-in API that one of them lacks. ESLint checks
// this and nothing else; Biome lints and formats all JavaScript.
import compat from 'eslint-plugin-compat';
import escompat from 'eslint-plugin-escompat';

export default [
    {
        files: ['web/site/**/*.js'],
        languageOptions: { ecmaVersion: 'latest', sourceType: 'module' },
        plugins: { compat, escompat },
        rules: {
            ...compat.configs['flat/recommended'].rules,
            ...escompat.configs['flat/recommended'].rules,
        },
    },
];
